#pragma once

#include <QByteArray>

/// Checksums of large data. SHA-256 goes through OpenSSL, whose code uses the CPU's SHA
/// instructions: an archive of hundreds of megabytes is checked in a fraction of a second.
class HashUtil {
public:
    /// Lower-case hex.
    static QByteArray sha256Hex(const QByteArray& data);
};
