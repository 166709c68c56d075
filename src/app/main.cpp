#include "app/Application.h"

#include <malloc.h>

int main(int argc, char** argv)
{
    // Large blocks (decoded frames, video packets, pictures) get pages of their own, given
    // back when freed. By default glibc raises this threshold each time such a block is
    // freed, after which large blocks come from the heap and leave it fragmented: the home
    // screen's memory then climbs in steps over a day of playing its clips.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    return Application::run(argc, argv);
}
