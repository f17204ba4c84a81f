// Every catalogue of the interface is complete: each text the sources mark
// for translation is there, translated, with its placeholders, tags and
// entities intact, and nothing is left that the sources no longer hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include "support/temp_dir.h"

namespace {

// One entry of a catalogue as read_catalogue leaves it. A plain message has exactly one form, even
// when its text is empty; a numerus message has one form for each numerusform element, so it may
// have none at all.
struct Message {
    std::string type; // the translation's type attribute: empty when finished
    bool numerus = false;
    std::vector<std::string> forms; // one, or the plural forms
};

// (context, source, comment) → message
using Key = std::tuple<std::string, std::string, std::string>;
using Catalogue = std::map<Key, Message>;

// Reads a .ts file in one forward pass. On false, error says why, and out may already hold the
// entries read before the fault, so callers stop there instead of using it.
bool read_catalogue(const std::string& path, Catalogue& out, std::string& error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot open " + path;
        return false;
    }
    QXmlStreamReader xml(&file);
    std::string context;
    // atEnd also turns true once the reader meets malformed XML, so a broken file ends this loop
    // as a complete one does; hasError after the loop tells the two apart.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // A context's name stands ahead of its messages, so the value stays valid for each message
        // until the next name element replaces it.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            // Taken from the message element itself, before the inner loop moves on, because it
            // decides how the translation below is read.
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            std::string source, comment;
            // Runs to the closing message tag. The atEnd test keeps a file cut off inside a
            // message from looping forever.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == QLatin1String("source")) {
                    // readElementText leaves the reader on the closing source tag, so the next
                    // readNext goes on to the following sibling.
                    source = xml.readElementText().toStdString();
                } else if (xml.name() == QLatin1String("comment")) {
                    comment = xml.readElementText().toStdString();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString().toStdString();
                    if (!message.numerus) {
                        // An empty translation still adds one empty form, which lets the
                        // finished-entry test report it as empty.
                        message.forms.push_back(xml.readElementText().toStdString());
                        continue;
                    }
                    // Collects the plural forms in file order; an empty numerusform is kept as an
                    // empty string, not dropped.
                    while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                        xml.readNext();
                        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                            message.forms.push_back(xml.readElementText().toStdString());
                    }
                }
            }
            // Without a comment element the key's third part is empty. Should the same key occur
            // twice, the later entry replaces the earlier one, so the map's size counts distinct
            // keys.
            out[{context, source, comment}] = message;
        }
    }
    if (xml.hasError()) {
        error = path + ": " + xml.errorString().toStdString();
        return false;
    }
    return true;
}

// What a translation must keep of its source: %1, %n, %L1; rich-text tags;
// entities. Their order may change with the grammar, their count may not.
std::multiset<std::string> marks(const std::string& text) {
    // Built once, on the first call. \d+ takes all the digits, so "%10" is one mark and not "%1"
    // followed by a zero. A tag is matched up to its ">", so a changed attribute counts as a
    // changed mark.
    static const std::regex pattern(R"(%L?\d+|%n|</?[A-Za-z][^>]*>|&[a-z]+;)");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    // "%1 of %2" gives {%1, %2}, and so does "%2 of %1"; using "%1" twice gives two equal members,
    // which a plain set would merge.
    return found;
}

// Context and source only: two entries that differ just in their comment read the same in a
// failure message.
std::string describe(const Key& key) {
    return std::get<0>(key) + " \"" + std::get<1>(key) + "\"";
}

// The languages the pickers offer, one catalogue each.
std::vector<std::string> languages() {
    return {"ar", "bn", "cs", "de", "es", "fr", "hi", "id", "it", "ja", "ko",
            "nl", "pl", "pt", "ru", "sk", "sl", "th", "tr", "uk", "vi", "zh"};
}

std::string catalogue_path(const std::string& code) {
    return std::string(MIRELK_SOURCE_DIR) + "/app/UI/translations/Mirelk_" + code + ".ts";
}

// The texts the sources hold today, collected by lupdate into a new file.
Catalogue source_texts(const test_support::TempDir& dir) {
    // A path with no file yet: lupdate merges into an existing catalogue, and old entries would
    // then pass for texts of today.
    const std::string fresh = (dir / "sources.ts").string();
    // The cd makes app/UI and app/SRC resolve wherever the test is started from, and the quotes
    // keep folder names with spaces in one piece.
    const std::string command = std::string("cd '") + MIRELK_SOURCE_DIR + "' && '" + MIRELK_LUPDATE +
                                "' -silent -locations none app/UI app/SRC -ts '" + fresh + "' >/dev/null 2>&1";
    // EXPECT, since gtest's fatal ASSERT needs a function returning void. After a failed run the
    // caller still gets a catalogue, probably an empty one, and its size check ends the test.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Catalogue out;
    std::string error;
    EXPECT_TRUE(read_catalogue(fresh, out, error)) << error;
    return out;
}

} // namespace

TEST(Catalogues, EveryLanguageHoldsEveryTextOfTheSourcesAndNothingElse) {
    test_support::TempDir dir;
    const Catalogue sources = source_texts(dir);
    // Without this floor an empty collection would leave nothing to be missing and make each
    // catalogue entry look stale, for every language in turn.
    ASSERT_GT(sources.size(), 900u) << "lupdate found too few texts in the sources";
    const auto codes = languages();
    ASSERT_EQ(codes.size(), 22u);
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        Catalogue catalogue;
        std::string error;
        ASSERT_TRUE(read_catalogue(catalogue_path(code), catalogue, error)) << error;
        // The two differences of the key sets are gathered apart: a missing text calls for lupdate
        // and a translation, a stale one for removal.
        std::vector<std::string> missing, stale;
        for (const auto& [key, message] : sources)
            if (!catalogue.count(key)) missing.push_back(describe(key));
        for (const auto& [key, message] : catalogue)
            if (!sources.count(key)) stale.push_back(describe(key) + " (" + message.type + ")");
        // gtest evaluates the streamed part only when the check fails, so front() is never called
        // on an empty vector.
        EXPECT_TRUE(missing.empty()) << missing.size() << " texts of the sources are not in the catalogue, first "
                                     << missing.front();
        EXPECT_TRUE(stale.empty()) << stale.size() << " entries the sources no longer hold, first " << stale.front();
        EXPECT_GE(catalogue.size(), sources.size());
    }
}

TEST(Catalogues, EveryEntryIsFinishedAndKeepsWhatItsSourceMarks) {
    for (const std::string& code : languages()) {
        SCOPED_TRACE(code);
        Catalogue catalogue;
        std::string error;
        ASSERT_TRUE(read_catalogue(catalogue_path(code), catalogue, error)) << error;
        ASSERT_FALSE(catalogue.empty());
        // Counted per language. One entry can add several, one for each faulty plural form, so the
        // count may pass 11 before the loop stops.
        int reported = 0;
        for (const auto& [key, message] : catalogue) {
            if (reported > 10) break; // enough to act on; the count below says how many
            const std::string& source = std::get<1>(key);
            // Any type at all means not finished, be it "unfinished" or "vanished". The continue
            // keeps such an entry from being reported again for its empty text.
            if (!message.type.empty()) {
                ADD_FAILURE() << describe(key) << " is " << message.type;
                ++reported;
                continue;
            }
            // Catches a numerus message with no forms as well as a single empty form among filled
            // ones; an empty form is accepted only where the source is empty too.
            if (message.forms.empty() || std::any_of(message.forms.begin(), message.forms.end(), [&](const auto& f) {
                    return f.empty() && !source.empty();
                })) {
                ADD_FAILURE() << describe(key) << " has an empty translation";
                ++reported;
                continue;
            }
            for (const std::string& form : message.forms) {
                // Each plural form is held to the source on its own, so for "%n on" a form that
                // spells the number out and drops %n fails.
                if (marks(form) != marks(source)) {
                    ADD_FAILURE() << describe(key) << " → \"" << form << "\" changes its placeholders or tags";
                    ++reported;
                }
            }
        }
        EXPECT_EQ(reported, 0);
    }
}

// The checks themselves: a catalogue with each fault is told apart.
TEST(Catalogues, TheChecksSeeEachFault) {
    test_support::TempDir dir;
    const std::string path = (dir / "faulty.ts").string();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The XML declaration follows the opening parenthesis directly, because XML allows nothing
    // before it, not even a line break.
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Page</name>
    <message><source>Open</source><translation type="unfinished"></translation></message>
    <message><source>Gone</source><translation type="vanished">Weg</translation></message>
    <message><source>%1 of %2</source><translation>%1 von</translation></message>
    <message><source>A&lt;br&gt;B</source><translation>A B</translation></message>
    <message numerus="yes"><source>%n on</source><translation><numerusform>%n an</numerusform><numerusform></numerusform></translation></message>
    <message><source>Fine %1</source><translation>Gut %1</translation></message>
</context>
</TS>
)");
    // Closing flushes the buffered text to disk before read_catalogue opens the same path.
    file.close();
    Catalogue catalogue;
    std::string error;
    ASSERT_TRUE(read_catalogue(path, catalogue, error)) << error;
    // Six messages with six different sources in one context and no comments, so each has its own
    // key and none replaces another.
    ASSERT_EQ(catalogue.size(), 6u);
    EXPECT_EQ(catalogue.at({"Page", "Open", ""}).type, "unfinished");
    EXPECT_EQ(catalogue.at({"Page", "Gone", ""}).type, "vanished");
    // {%1} against {%1, %2}: the dropped placeholder shows as a smaller multiset.
    EXPECT_NE(marks("%1 von"), marks("%1 of %2"));
    // The reader has turned &lt;br&gt; into <br> by the time marks sees it, so the tag alternative
    // of the pattern matches, not the entity one.
    EXPECT_NE(marks("A B"), marks("A<br>B"));
    EXPECT_EQ(marks("%2 und %1"), marks("%1 and %2"));
    const Message& plural = catalogue.at({"Page", "%n on", ""});
    ASSERT_TRUE(plural.numerus);
    ASSERT_EQ(plural.forms.size(), 2u);
    // The empty second form must survive reading, or the check for empty translations would have
    // nothing to find.
    EXPECT_TRUE(plural.forms[1].empty());
    EXPECT_EQ(catalogue.at({"Page", "Fine %1", ""}).forms.at(0), "Gut %1");
}
