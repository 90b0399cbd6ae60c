#include "app/application/plumoapplication.h"

#include "app/application/dialogs.h"
#include "app/dialogs/errorbox.h"
#include "core/output/letterfonts.h"
#include "core/text/plumoerror.h"

#include <QHelpEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

#include <exception>

namespace {

constexpr int kHintDelay = 1;        // ms before a hint shows
constexpr int kHintDuration = 10000; // ms a hint stays
const QColor kHintColour(160, 216, 255);

// Fusion, with hints that show at once and drop-down lists that open as
// lists: Fusion opens a pick-only list as a menu, which ignores the number of
// rows a list shows and can cover the whole height of the screen.
class PlumoStyle : public QProxyStyle
{
public:
    PlumoStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return kHintDelay;
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Shows a widget's hint for 10 s unless the widget chose its own duration.
class HintDuration : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->toolTip().isEmpty() || widget->toolTipDuration() >= 0)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kHintDuration);
        return true;
    }
};

} // namespace

PlumoApplication::PlumoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool PlumoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const PlumoError &error) {
        showError(error.message());
    } catch (const std::exception &error) {
        showError(ErrorBox::unexpected(error));
    }
    return false;
}

void PlumoApplication::showError(const QString &text)
{
    if (m_dialogs)
        m_dialogs->showError(activeWindow(), text);
    else
        ErrorBox::show(activeWindow(), text);
}

namespace {

// Installs Qt's French translation (qtbase_fr) from Qt's translations
// folder; false when it is not installed.
bool installFrenchTranslation(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

} // namespace

void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("PlumoVita"));
    QGuiApplication::setDesktopFileName(QStringLiteral("plumovita"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    installFrenchTranslation(app);

    QApplication::setStyle(new PlumoStyle);
    enregistrerPolicesLettre();

    // Pictures of the toolbar and buttons come from the installed Breeze
    // theme; the program's own icon is compiled in.
    QStringList themePaths = QIcon::themeSearchPaths();
    for (const QString &folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                           QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory)) {
        if (!themePaths.contains(folder))
            themePaths << folder;
    }
    QIcon::setThemeSearchPaths(themePaths);
    QIcon::setThemeName(QStringLiteral("breeze"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plumovita.svg")));

    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, kHintColour);
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ToolTipBase, kHintColour);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QApplication::setPalette(palette);
    app.installEventFilter(new HintDuration(&app));
}
