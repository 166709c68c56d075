// The address-validation service's XML reply, read and decided as the address check does,
// for a first request and for the one that confirms a chosen candidate.
#include "FuzzSupport.h"

#include "address/AddressReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSupport::start();
    const AddressReply reply = AddressReply::parse(FuzzSupport::bytes(data, size));
    reply.decide(false);
    reply.decide(true);
    return 0;
}
