// GoogleTest main with a QCoreApplication and the program's allocator set-up.
// Every test process gets its own empty configuration, cache and data
// folders, so no test reads or writes the user's real settings.
#include "support/Fixtures.h"

#include "Core/Utilities/FreedMemory.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The allocator set up as the program sets it up.
    FreedMemory::setUpAllocator();
    QTemporaryDir home;
    if (home.isValid())
        testsupport::useUserFoldersUnder(home.path());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
