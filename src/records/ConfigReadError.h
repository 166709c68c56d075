#pragma once

#include <QString>

/// Thrown while reading the configuration document when it lacks a required object or
/// array: reading stops there. The message names the place and the fault.
class ConfigReadError {
public:
    explicit ConfigReadError(QString message) : message(std::move(message)) {}
    QString message;
};
