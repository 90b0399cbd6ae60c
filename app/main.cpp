// PlumoVita: writes a personalised French cover letter from a candidate
// profile and a few details about the application.

#include "app/application/applicationpaths.h"
#include "app/application/dialogs.h"
#include "app/application/plumoapplication.h"
#include "app/startupcontroller.h"
#include "core/profiles/profilestore.h"

int main(int argc, char **argv)
{
    PlumoApplication app(argc, argv);
    prepareApplication(app);

    ProfileStore store(ApplicationPaths::fichierParametres());
    DesktopDialogs dialogs;
    app.setDialogs(&dialogs);
    StartupController startup(store, dialogs);
    startup.start();
    const int status = app.exec();
    app.setDialogs(nullptr);
    return status;
}
