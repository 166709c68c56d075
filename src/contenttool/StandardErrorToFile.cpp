#include "contenttool/StandardErrorToFile.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

StandardErrorToFile::StandardErrorToFile(const QString& file)
{
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    std::fflush(stderr);
    _saved = ::dup(STDERR_FILENO);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
}

StandardErrorToFile::~StandardErrorToFile()
{
    if (_saved < 0)
        return;
    std::fflush(stderr);
    ::dup2(_saved, STDERR_FILENO);
    ::close(_saved);
}
