#include "platform/media/MediaLibraries.h"

#include <QStringList>

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace {
struct Loaded {
    MediaLibraries::Functions functions;
    QString error;
    bool ok = false;
};

// The file of each library, by its major version (libavcodec.so.59).
#define CIRRA_MEDIA_SONAME(library, major) "lib" #library ".so." AV_STRINGIFY(major)

Loaded loadAll()
{
    Loaded loaded;
    // In the order they use each other, so that each finds the ones before it loaded.
    struct Library {
        const char* tag;
        const char* file;
        void* handle;
    };
    Library libraries[] = {
        {"avutil", CIRRA_MEDIA_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR), nullptr},
        {"swscale", CIRRA_MEDIA_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR), nullptr},
        {"avcodec", CIRRA_MEDIA_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR), nullptr},
        {"avformat", CIRRA_MEDIA_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR), nullptr},
    };
    for (Library& library : libraries) {
        library.handle = dlopen(library.file, RTLD_NOW | RTLD_LOCAL);
        if (!library.handle) {
            loaded.error = QStringLiteral("the video libraries cannot be loaded (%1)")
                               .arg(QString::fromLocal8Bit(dlerror()));
            return loaded;
        }
    }
    const auto handleOf = [&libraries](const char* tag) {
        for (const Library& library : libraries)
            if (qstrcmp(library.tag, tag) == 0)
                return library.handle;
        return static_cast<void*>(nullptr);
    };
    QStringList missing;
#define CIRRA_MEDIA_RESOLVE(library, name)                                                                   \
    loaded.functions.name = reinterpret_cast<decltype(&::name)>(dlsym(handleOf(#library), #name));           \
    if (!loaded.functions.name)                                                                              \
        missing.append(QStringLiteral(#name));
    CIRRA_MEDIA_FUNCTIONS(CIRRA_MEDIA_RESOLVE)
#undef CIRRA_MEDIA_RESOLVE
    if (!missing.isEmpty()) {
        loaded.error = QStringLiteral("the video libraries lack %1").arg(missing.join(QStringLiteral(", ")));
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

const Loaded& loadedOnce()
{
    // A function's static is made once, and threads that reach it meanwhile wait.
    static const Loaded loaded = loadAll();
    return loaded;
}

struct Preloader {
    std::once_flag started;
    std::thread thread;
    ~Preloader()
    {
        if (thread.joinable())
            thread.join();
    }
};
} // namespace

const MediaLibraries::Functions* MediaLibraries::load(QString* error)
{
    const Loaded& loaded = loadedOnce();
    if (!loaded.ok && error)
        *error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

void MediaLibraries::preload()
{
    static Preloader preloader;
    std::call_once(preloader.started, [] { preloader.thread = std::thread([] { load(); }); });
}
