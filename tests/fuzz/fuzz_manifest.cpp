// The content server's manifest, as the version check reads it, and the choice of the next
// version to install.
#include "FuzzSupport.h"

#include "content/ContentManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::start();
    QString error;
    const std::optional<ContentManifest> manifest =
        ContentManifest::parse(FuzzSupport::bytes(data, size),
                               QUrl(QStringLiteral("https://content.example/cirra/manifest.json")), &error);
    if (!manifest)
        return 0;
    for (int installed : {0, 1, manifest->latestVersion() - 1, manifest->latestVersion()})
        if (const ContentManifest::Version* next = manifest->nextAbove(installed);
            next && next->version <= installed)
            __builtin_trap();
    return 0;
}
