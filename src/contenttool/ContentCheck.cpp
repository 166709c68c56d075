#include "contenttool/ContentCheck.h"

#include "contenttool/DocumentCheck.h"
#include "contenttool/MediaCheck.h"
#include "contenttool/OpenedPackage.h"
#include "contenttool/TextFitCheck.h"

Findings ContentCheck::run(const OpenedPackage& package)
{
    Findings findings = package.findings();
    if (package.contentFolder().isEmpty())
        return findings;
    const std::optional<QJsonObject> document = DocumentCheck::run(package.contentFolder(), &findings);
    if (!document)
        return findings;
    MediaCheck(*document, package.contentFolder()).run(&findings);
    TextFitCheck::run(*document, &findings);
    return findings;
}
