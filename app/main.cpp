// PlumoVita: writes a personalised French cover letter from a candidate
// profile and a few details about the application.

#include "app/application/applicationpaths.h"
#include "app/application/plumoapplication.h"
#include "app/dialogs/messagedialog.h"
#include "app/mainwindow/mainwindow.h"
#include "core/profiles/profilestore.h"

int main(int argc, char **argv)
{
    PlumoApplication app(argc, argv);
    preparerApplication(app);

    ProfileStore store(ApplicationPaths::fichierParametres());
    MessageDialog messages;
    MainWindow window(store, messages);
    // Shown off-screen; the start-up timer brings it onto the desktop, or
    // opens the profile editor when there is no profile yet.
    window.show();
    return app.exec();
}
