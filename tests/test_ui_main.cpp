#include "app/application/plumoapplication.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Shared main of the window tests: the program's own application object,
// set up as the program sets it up, headless, with a settings folder of its
// own so that no test ever touches the user's settings file.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    if (!config.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    PlumoApplication app(argc, argv);
    prepareApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
