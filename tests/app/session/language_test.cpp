// The interface language: the choice from the system's languages by table,
// the translation loaded from the resources and removed again, and a child
// process whose system languages come from its environment.

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "SRC/client/client_controller.h"
#include "SRC/client/client_constants.h"
#include "SRC/client/language_choice.h"
#include "support/log_capture.h"

namespace {

// Follows the interface language from choice to displayed text. The table cases check the pure
// choice and compare the supported codes with the list the pickers show. The install cases change
// the language through ClientController and look at the log, the resolved code and one translated
// greeting. The system's languages are fixed by the environment a process starts with, so the last
// case starts this same program again for each environment and reads what the child prints.
bool contains(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// Without a matching entry translate() returns the source text. "Good morning" therefore means
// either that no translation is installed or that the loaded file lacks this text, and the
// resolved code tells the two apart.
QString greeting() { return QCoreApplication::translate("SessionTest", "Good morning"); }

} // namespace

// The interface languages are tried first: "DE" matches nothing because of its case, then "zh_TW"
// gives "zh". English is not a supported code, so {"en-US"} with "fr_FR" falls through to "fr",
// and with "en_US" to "en". With both inputs empty the result is empty.
TEST(LanguageChoiceTable, FromInterfaceLanguagesElseTheFormatLocale) {
    const struct {
        QStringList ui;
        const char* locale;
        const char* code;
        const char* line;
    } cases[] = {
        {{"pt-BR", "en-US"}, "en_US", "pt", "[Translation] Matched UI language: pt"},
        {{"en-US"}, "fr_FR", "fr", "[Translation] Falling back to the format locale: fr"},
        {{"en-US"}, "en_US", "en", "[Translation] Falling back to the format locale: en"},
        {{"DE", "zh_TW"}, "en_US", "zh", "[Translation] Matched UI language: zh"},
        {{}, "", "", "[Translation] Falling back to the format locale: "},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps the lines of earlier rows out of the text searched.
        test_support::LogCapture log;
        EXPECT_EQ(LanguageChoice::choose(c.ui, QString::fromLatin1(c.locale)), QString::fromLatin1(c.code));
        const std::string text = log.text();
        EXPECT_TRUE(contains(text, c.line)) << text;
        EXPECT_TRUE(contains(text, "[Translation] UI languages: " + c.ui.join(", ").toStdString())) << text;
    }
    EXPECT_EQ(LanguageChoice::supported().size(), 21);
    EXPECT_FALSE(LanguageChoice::supported().contains("en"));
}

// The pickers' list offers exactly the codes the program resolves to, and
// the untranslated interface, each once and under a name.
TEST(LanguageChoiceTable, ThePickersListOffersTheSupportedCodesAndEnglish) {
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/UI/Controls/LanguageModel.qml")));
    const std::unique_ptr<QObject> created(component.create());
    ASSERT_TRUE(created) << component.errorString().toStdString();
    const auto* model = qobject_cast<QAbstractItemModel*>(created.get());
    ASSERT_NE(model, nullptr);
    // Role numbers belong to the model, so they are looked up by name. A role that is missing
    // stays at -1 and stops the case below.
    int codeRole = -1;
    int nameRole = -1;
    const auto roles = model->roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it) {
        if (it.value() == "code") codeRole = it.key();
        if (it.value() == "name") nameRole = it.key();
    }
    ASSERT_GE(codeRole, 0);
    ASSERT_GE(nameRole, 0);
    QStringList codes;
    QSet<QString> names;
    for (int row = 0; row < model->rowCount(); ++row) {
        codes << model->index(row, 0).data(codeRole).toString();
        const QString name = model->index(row, 0).data(nameRole).toString();
        EXPECT_FALSE(name.isEmpty()) << "row " << row;
        names.insert(name);
    }
    // value(0) gives an empty string for an empty list, so a model without rows fails here instead
    // of reading out of range.
    EXPECT_EQ(codes.value(0), "en");
    QStringList expected = LanguageChoice::supported();
    expected.prepend(QStringLiteral("en"));
    // Only the first place is fixed, so the rest is compared sorted. Duplicates survive sorting,
    // which means a code listed twice fails too.
    QStringList sortedCodes = codes;
    sortedCodes.sort();
    expected.sort();
    EXPECT_EQ(sortedCodes, expected) << codes.join(u' ').toStdString();
    // The set drops repeated names, so two languages sharing one name make it smaller than the
    // list of codes.
    EXPECT_EQ(names.size(), codes.size());
}

TEST(LanguageInstall, LoadsRemovesAndRefusesCodesOutsideTheList) {
    ClientController controller;
    EXPECT_TRUE(controller.resolvedLanguage().isEmpty());
    {
        test_support::LogCapture log;
        controller.changeTranslation("de");
        EXPECT_TRUE(contains(log.text(), "[Translation] Lang: de"));
        EXPECT_TRUE(contains(log.text(), "[Translation] Loaded de"));
    }
    EXPECT_EQ(controller.resolvedLanguage(), "de");
    EXPECT_EQ(loadedLanguage, "de");
    EXPECT_EQ(greeting(), "Guten Morgen");

    // A listed code loads its file (here the program's own, without this text).
    controller.changeTranslation("fr");
    EXPECT_EQ(controller.resolvedLanguage(), "fr");
    EXPECT_EQ(greeting(), "Good morning");
    controller.changeTranslation("de");
    // Each round begins with German loaded, so the English greeting proves that the old
    // translation was removed and not just that none was added. "DE" shows that codes are matched
    // by exact case.
    for (const char* code : {"en", "DE", "xx"}) {
        test_support::LogCapture log;
        controller.changeTranslation(QString::fromLatin1(code));
        EXPECT_TRUE(contains(log.text(), "[Translation] No translation")) << code;
        EXPECT_EQ(controller.resolvedLanguage(), "en") << code;
        EXPECT_EQ(greeting(), "Good morning") << code;
        controller.changeTranslation("de");
        EXPECT_EQ(greeting(), "Guten Morgen");
    }
}

// Run only as the child of the case below, with the environment it sets.
TEST(LanguageInstall, ChildResolvesFromItsEnvironment) {
    if (!std::getenv("MIRELK_LANGUAGE_CHILD")) GTEST_SKIP() << "runs as a child process only";
    // An empty code asks for the language to be resolved from the system instead of being given.
    ClientController::installTranslator(QString());
    // The parent searches this line for the resolved and greeting parts, so their form must match
    // its table. The locale and the languages only help to explain a failure.
    std::printf("resolved=%s greeting=%s locale=%s ui=%s\n", loadedLanguage.toStdString().c_str(),
                greeting().toStdString().c_str(), QLocale::system().name().toStdString().c_str(),
                QLocale::system().uiLanguages().join(",").toStdString().c_str());
}

TEST(LanguageInstall, ChildProcessWithLanguageSet) {
    const struct {
        const char* language;
        const char* lcAll;
        const char* resolved;
        const char* greeting;
    } cases[] = {
        {"de_AT:en_US", "en_US.UTF-8", "resolved=de", "greeting=Guten Morgen"},
        // fr comes from the locale; its file is the program's own, without this text.
        {"", "fr_FR.UTF-8", "resolved=fr", "greeting=Good morning"},
        {"en_US", "C.UTF-8", "resolved=en", "greeting=Good morning"},
    };
    for (const auto& c : cases) {
        QProcess child;
        // Starts from the parent's environment, so that whatever else the program needs to run is
        // passed on.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MIRELK_LANGUAGE_CHILD", "1");
        // An empty entry in the table means the variable is absent. Removing it keeps a value
        // inherited from the parent from deciding the result.
        if (*c.language)
            env.insert("LANGUAGE", c.language);
        else
            env.remove("LANGUAGE");
        env.insert("LC_ALL", c.lcAll);
        env.insert("LANG", c.lcAll);
        child.setProcessEnvironment(env);
        // The filter names the child case in full, so renaming that case means changing it here as
        // well.
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=LanguageInstall.ChildResolvesFromItsEnvironment"});
        ASSERT_TRUE(child.waitForFinished(60000));
        const std::string out = child.readAllStandardOutput().toStdString();
        EXPECT_TRUE(contains(out, c.resolved)) << c.language << "\n" << out;
        EXPECT_TRUE(contains(out, c.greeting)) << c.language << "\n" << out;
        // A skipped case also exits with 0, so this check counts only together with the two on the
        // output.
        EXPECT_EQ(child.exitCode(), 0) << out;
    }
}
