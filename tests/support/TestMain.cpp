// GoogleTest main with a QCoreApplication. Every test process gets its own
// empty configuration, cache and data folders, so no test reads or writes the
// user's real settings.
#include "support/Fixtures.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (home.isValid())
        testsupport::useUserFoldersUnder(home.path());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
