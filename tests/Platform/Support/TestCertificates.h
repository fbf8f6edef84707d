/*
 * Makes a self-signed P-256 authority in memory with OpenSSL and uses its key to sign server
 * certificates. Both kinds of certificate pass through Fill, then Extend, then Sign, because the
 * signature covers what was set before it. IssuePeer writes the PEM files and returns their paths,
 * which PeerArgs turns into a peer's command line. Failing to make a key or an extension, to sign
 * or to write throws std::runtime_error.
 */
#pragma once
// Certificates made while a test runs, for TLS connections to the test
// peers: a throw-away certificate authority, and server certificates it
// signs for the names a test gives, written as PEM files into the test's
// folder.  No key outlives the test's folder.

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace TestCertificates {

// These deleters let unique_ptr release OpenSSL objects through their own free functions, also
// when a later step throws.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

// The files of a peer's TLS mode and the authority its clients trust.
struct PeerFiles {
    std::string CaFile;           // the authority's certificate
    std::string CertificateFile;  // the peer's certificate
    std::string KeyFile;          // the peer's key
    // The peer's flags of its TLS mode.
    std::vector<std::string> PeerArgs() const { return {"--tls-cert", CertificateFile, "--tls-key", KeyFile}; }
};

class Authority {
public:
    explicit Authority(const std::string& name)
        : m_Key(NewKey())
        , m_Certificate(X509_new())
    {
        // No issuer is passed, so the certificate names itself as issuer, as a root does.
        Fill(m_Certificate.get(), m_Key.get(), name, nullptr);
        Extend(m_Certificate.get(), m_Certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
        Extend(m_Certificate.get(), m_Certificate.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
        // The identifier is a hash of the public key, so Fill must have set the key already.
        // Server certificates copy it through "keyid".
        Extend(m_Certificate.get(), m_Certificate.get(), NID_subject_key_identifier, "hash");
        Sign(m_Certificate.get(), m_Key.get());
    }

    void WriteCertificate(const std::filesystem::path& file) const { WritePem(file, m_Certificate.get()); }

    // A server certificate for the subject alternative names
    // ("DNS:localhost,IP:127.0.0.1"), signed by this authority, and its key.
    void IssueServer(const std::string& altNames, const std::filesystem::path& certificateFile,
                     const std::filesystem::path& keyFile) const
    {
        Key key = NewKey();
        Certificate certificate(X509_new());
        Fill(certificate.get(), key.get(), "test peer", m_Certificate.get());
        Extend(certificate.get(), m_Certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
        Extend(certificate.get(), m_Certificate.get(), NID_key_usage, "critical,digitalSignature");
        Extend(certificate.get(), m_Certificate.get(), NID_ext_key_usage, "serverAuth");
        Extend(certificate.get(), m_Certificate.get(), NID_subject_alt_name, altNames.c_str());
        Extend(certificate.get(), m_Certificate.get(), NID_authority_key_identifier, "keyid");
        // Signed with the authority's key; the new key only supplies the public half that Fill
        // stored.
        Sign(certificate.get(), m_Key.get());
        WritePem(certificateFile, certificate.get());
        WriteKey(keyFile, key.get());
    }

    // ca.pem, and <name>.pem with <name>-key.pem for the alternative names.
    PeerFiles IssuePeer(const std::filesystem::path& folder, const std::string& name, const std::string& altNames,
                        const std::string& caName = "ca") const
    {
        PeerFiles files{(folder / (caName + ".pem")).string(), (folder / (name + ".pem")).string(),
                        (folder / (name + "-key.pem")).string()};
        // Each call writes the authority's certificate again; peers issued into one folder under
        // the same caName share that file.
        WriteCertificate(files.CaFile);
        IssueServer(altNames, files.CertificateFile, files.KeyFile);
        return files;
    }

private:
    static Key NewKey()
    {
        Key key(EVP_EC_gen("P-256"));
        if (!key)
            throw std::runtime_error("cannot make a test key");
        return key;
    }

    static void Fill(X509* certificate, EVP_PKEY* key, const std::string& commonName, X509* issuer)
    {
        // One generator serves the whole process, so the authority and its servers get different
        // random serial numbers. The shift keeps them below 2^62.
        static std::mt19937_64 serials{std::random_device{}()};
        // The version field counts from zero: 2 means X.509 v3, which extensions require.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serials() >> 2);
        // Validity begins an hour in the past, so a slightly slow clock still accepts the
        // certificate, and ends a day from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        // The certificate takes its own reference to the key, so the caller's Key still frees its
        // own.
        X509_set_pubkey(certificate, key);
        X509_NAME* subject = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
        X509_set_issuer_name(certificate, issuer != nullptr ? X509_get_subject_name(issuer) : subject);
    }

    static void Extend(X509* certificate, X509* issuer, int nid, const char* value)
    {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        // "hash" reads the subject certificate from this context and "keyid" reads the issuer, so
        // both must be given even where they are the same object.
        X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        if (extension == nullptr)
            throw std::runtime_error(std::string("cannot make the test certificate extension ") + value);
        // The certificate stores a copy, which is why the extension is freed here.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }

    static void Sign(X509* certificate, EVP_PKEY* key)
    {
        if (X509_sign(certificate, key, EVP_sha256()) == 0)
            throw std::runtime_error("cannot sign a test certificate");
    }

    static void WritePem(const std::filesystem::path& file, X509* certificate)
    {
        std::FILE* out = std::fopen(file.c_str(), "w");
        bool written = out != nullptr && PEM_write_X509(out, certificate) == 1;
        // fclose stands first so that the file is closed even after a failed write. Its result
        // counts too, because buffered data may fail only when flushed.
        if (out != nullptr)
            written = std::fclose(out) == 0 && written;
        if (!written)
            throw std::runtime_error("cannot write " + file.string());
    }

    static void WriteKey(const std::filesystem::path& file, EVP_PKEY* key)
    {
        std::FILE* out = std::fopen(file.c_str(), "w");
        // The mode is narrowed while the file is still empty, so the key is never in it with wider
        // permissions. Without a cipher the PEM is unencrypted, and loading it needs no password.
        bool written = out != nullptr && chmod(file.c_str(), 0600) == 0 &&
                       PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (out != nullptr)
            written = std::fclose(out) == 0 && written;
        if (!written)
            throw std::runtime_error("cannot write " + file.string());
    }

    Key m_Key;
    Certificate m_Certificate;
};

}  // namespace TestCertificates
