#include "contenttool/ContentTool.h"

int main(int argc, char** argv)
{
    return ContentTool::run(argc, argv);
}
