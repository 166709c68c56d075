#pragma once

#include "contenttool/Finding.h"

#include <QString>

class ToolArguments;

/// The cirra-content program: process set-up (no display needed, a scratch private
/// folder and storage root so nothing of an installed app is touched, the app's faces and
/// pictures) and its commands: check, proof and pack.
class ContentTool {
public:
    /// Exit statuses besides a check's 0, 1 and 2.
    static constexpr int USAGE_EXIT = 64;

    static int run(int argc, char** argv);
    static QString helpText();

private:
    static int check(const ToolArguments& args);
    static int proof(const ToolArguments& args);
    static int pack(const ToolArguments& args);
    static void print(const Findings& findings, bool json);
};
