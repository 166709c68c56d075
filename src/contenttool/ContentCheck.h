#pragma once

#include "contenttool/Finding.h"

class OpenedPackage;

/// `cirra-content check`: everything the app's own rules say about a package, as
/// findings. In order: how the package opens (unsafe entries, a damaged archive), what the
/// readers refuse in its documents, the files the document names, the texts of known boxes
/// and the files nothing names. Needs a GUI application with the app's faces registered.
class ContentCheck {
public:
    static Findings run(const OpenedPackage& package);
};
