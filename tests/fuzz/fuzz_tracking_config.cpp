// The tracking configuration "tracking_config.json", read as at start-up.
#include "FuzzSupport.h"
#include "support/ProcessEnvironment.h"

#include "tracking/TrackModel.h"
#include "tracking/TrackingManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::start();
    ensureProcessEnvironment();
    TrackingManager::readConfig(FuzzSupport::bytes(data, size), QStringLiteral("tracking_config.json"));
    return 0;
}
