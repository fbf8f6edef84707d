#pragma once
// The CA file a wss:// connection may be told to trust instead of the
// system's certificate store: PEM text holding one or more certificates.

#include <string>

namespace Net {

// True when the file can be read and holds at least one PEM certificate; a
// file of other bytes, or of keys only, holds none (OpenSSL would take it
// and then refuse every server).
bool CaFileHoldsCertificates(const std::string& path);

}  // namespace Net
