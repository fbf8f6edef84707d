#include "Platform/Net/CaFile.h"

#include <memory>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace Net {

bool CaFileHoldsCertificates(const std::string& path)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "rb"), &BIO_free);
    if (!file)
        return false;
    // Every PEM block the file holds; certificates among them are what counts.
    STACK_OF(X509_INFO)* blocks = PEM_X509_INFO_read_bio(file.get(), nullptr, nullptr, nullptr);
    // What did not parse leaves its reasons behind; they are not this caller's.
    ERR_clear_error();
    if (!blocks)
        return false;
    bool found = false;
    for (int i = 0; i < sk_X509_INFO_num(blocks); ++i)
        found = found || sk_X509_INFO_value(blocks, i)->x509 != nullptr;
    sk_X509_INFO_pop_free(blocks, X509_INFO_free);
    return found;
}

}  // namespace Net
