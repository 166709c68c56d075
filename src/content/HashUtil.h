#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

/// Checksums of large data. SHA-256 goes through OpenSSL, whose code uses the CPU's SHA
/// instructions: an archive of hundreds of megabytes is checked in a fraction of a second.
class HashUtil {
public:
    /// SHA-256 of data that arrives in parts (a download as it comes in).
    class Sha256 {
    public:
        Sha256();
        ~Sha256();
        Sha256(Sha256&&) noexcept;
        Sha256& operator=(Sha256&&) noexcept;
        void add(QByteArrayView part);
        /// Lower-case hex of everything added so far.
        QByteArray hex() const;

    private:
        struct Context;
        std::unique_ptr<Context> _context;
    };
};
