#pragma once

// The GUI start-up: what the QML user interface needs before its first
// document (identity, settings, QML types and singletons, the engine with its
// image providers and context properties), the data directory and its lock,
// the choice of the first window, the root controller, and, after the event
// loop, the teardown in a fixed order. runTarvel drives it; tests drive the
// same steps in-process.

#include <future>
#include <memory>

#include <QString>
#include <QUrl>

class AppController;
class PaymentLinkChannel;
class QQmlApplicationEngine;
class QQmlComponent;
class QQmlEngine;
class QuitSignals;
class RootControllerHolder;
class StatusBarHelper;
class TarvelController;
class WalletUriParser;

class GuiStartup {
public:
    enum class FirstWindow { Message, SelectRoot, Main };

    // The QGuiApplication must exist.
    GuiStartup();
    ~GuiStartup();
    GuiStartup(const GuiStartup&) = delete;
    GuiStartup& operator=(const GuiStartup&) = delete;

    // Everything up to the first document; chooses it.
    void prepare();
    // Loads the chosen document and connects the selection window.
    void load();
    // Runs the event loop and returns its exit code.
    int exec();
    // After the loop: windows, root controller (client objects, connector,
    // node), engine, in that order. Also done by the destructor.
    void shutdown();

    FirstWindow firstWindow() const { return m_firstWindow; }
    // The payment link of the first argument went to the instance that
    // holds the data folder: nothing is shown, the loop is not run.
    bool linkHandedOver() const { return m_linkHandedOver; }
    QUrl document() const { return m_document; }
    QQmlApplicationEngine* engine() const { return m_engine.get(); }
    TarvelController* controller() const;
    AppController* appController() const { return m_appController.get(); }

    static constexpr const char* kMainDocument = "qrc:/Main.qml";
    static constexpr const char* kMessageDocument = "qrc:/UI/MessageWindow.qml";
    static constexpr const char* kSelectRootDocument = "qrc:/UI/SelectRootWindow.qml";
    static constexpr const char* kWindowIcon = ":/images/UI/Images/tarvel_logo.png";

    // What the process sets before its QGuiApplication exists: a change to
    // an idle window starts its frame at once (Qt waits 5 ms by default, to
    // gather changes that the render loop gathers anyway while a frame is
    // under way). A value the user set is kept.
    static void prepareProcess();
    // The theme singletons and the program's QML types under "Mirelk" 1.0,
    // once per process (prepare calls it; so do the QML tests).
    static void registerTypes();
    // Lets an engine's documents import the module "App" (the program's QML
    // documents, among them the shared controls): its definition lies at
    // ":/App/qmldir".
    static void addModuleImportPath(QQmlEngine& engine);

private:
    // Creates the singletons that load the interface's faces.
    void loadFaces();
    void takeDataDirectory();
    void deferredStart(const QString& folder);
    // Where another instance is running: hands it the link, if any.
    void handOverLink(const QString& dataDir);
    // The root controller, given the command line's first node.
    void createController();
    // Where this instance holds `dataDir`: links from later starts come here.
    void receiveLinks(const QString& dataDir);

    // Lists the system's fonts while prepare() runs.
    std::future<void> m_fontDatabase;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The first document, loading ahead of load().
    std::unique_ptr<QQmlComponent> m_firstDocument;
    std::unique_ptr<StatusBarHelper> m_statusBarHelper;
    std::unique_ptr<RootControllerHolder> m_holder;
    std::unique_ptr<AppController> m_appController;
    std::unique_ptr<QuitSignals> m_quitSignals;
    std::unique_ptr<PaymentLinkChannel> m_linkChannel;
    WalletUriParser* m_uriParser = nullptr; // the engine's
    QString m_link;                         // of the first argument
    QString m_firstNode;                    // of --connect-to-node
    bool m_linkHandedOver = false;
    FirstWindow m_firstWindow = FirstWindow::Main;
    QUrl m_document;
    bool m_dataDirApplied = false;
    bool m_shutDown = false;
};
