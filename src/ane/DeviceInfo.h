#pragma once

#include <QString>

/// What the desktop machine says about itself: its identity, model and OS version. The
/// settings "device-id", "device-model" and "device-os" take precedence.
class DeviceInfo {
public:
    /// An id derived from the machine's id for this extension alone, so the machine's own
    /// id (which the system treats as confidential) never leaves the device; empty when the
    /// machine has none.
    static QString deviceId();
    static QString deviceModel();
    /// Dotted numbers, such as "12" or "6.1.0".
    static QString deviceOS();
    /// The leading dotted numbers of `text` ("6.1.0-18-amd64" gives "6.1.0"); empty when
    /// it does not start with a number.
    static QString dottedNumbers(const QString& text);
};
