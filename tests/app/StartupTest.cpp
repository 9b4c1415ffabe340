/*
 * Checks the pure startup helpers against tables of cases: the language code chosen from a stored
 * code or the system locale, the words a later start prints after handing over to a running
 * window, the logging rules the startup environment sets, and the save location. The parameterized
 * suites take one case struct per row and compare a single call's result with the row's expected
 * value.
 */
#include "Startup.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace {

// One row: a code already stored, or an empty string for none; the system locale; and the code
// expected back.
struct LanguageCase
{
    const char* name;
    const char* stored;
    QLocale::Language system;
    // Empty for English and for a locale the lookup has no entry for, as the English and Greek
    // rows show.
    const char* expected;
};

class StartupLanguage : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(StartupLanguage, StoredCodeWinsOverTheSystemLocale)
{
    const LanguageCase c = GetParam();
    // fromLatin1 turns a row's "" into an empty QString, which is how the rows say that no code is
    // stored.
    EXPECT_EQ(languageCodeFor(QString::fromLatin1(c.stored), c.system), QString::fromLatin1(c.expected));
}

// A stored code is returned as it is, even an unknown one like "xx". Without one, the locale maps
// to the app's own codes: Hindi gives "in", Norwegian Bokmal gives "no" and Chinese gives "cn".
INSTANTIATE_TEST_SUITE_P(Table, StartupLanguage,
                         ::testing::Values(LanguageCase{"german_locale", "", QLocale::German, "de"},
                                           LanguageCase{"english_locale", "", QLocale::English, ""},
                                           LanguageCase{"greek_locale_not_in_table", "", QLocale::Greek, ""},
                                           LanguageCase{"stored_english_beats_french", "en", QLocale::French,
                                                        "en"},
                                           LanguageCase{"stored_german_any_locale", "de", QLocale::Japanese, "de"},
                                           LanguageCase{"unknown_stored_code_kept", "xx", QLocale::German, "xx"},
                                           LanguageCase{"hindi_locale", "", QLocale::Hindi, "in"},
                                           LanguageCase{"norwegian_bokmal", "", QLocale::NorwegianBokmal, "no"},
                                           LanguageCase{"chinese", "", QLocale::Chinese, "cn"}),
                         RowName());

// A later start exits 0 only when the window took a file it opens, or
// nothing was named; whenever it speaks, nothing was opened.
struct HandOverWordsCase
{
    const char* name;
    SingleInstance::Role role;
    FileKind kind;
    const char* path;
    // True when the message must be an empty string.
    bool silent;
};

class HandOverWords : public ::testing::TestWithParam<HandOverWordsCase>
{
};

TEST_P(HandOverWords, SayNothingWasOpenedExactlyWhenNothingWillBe)
{
    const HandOverWordsCase c = GetParam();
    const QString said = handOverMessage(c.role, {c.kind, QString::fromLatin1(c.path)});
    // On failure, the message itself is printed after the check.
    EXPECT_EQ(said.isEmpty(), c.silent) << said.toStdString();
    if (!c.silent) {
        // A spoken message must say that nothing was opened, whatever the role or file.
        EXPECT_TRUE(said.contains("nothing was opened")) << said.toStdString();
    }
}

using Role = SingleInstance::Role;
// A window that took an audio file or a session, or was handed no name, leaves the later start
// silent. A refused file that was named, or no answer from the window, makes it speak.
INSTANTIATE_TEST_SUITE_P(
    Table, HandOverWords,
    ::testing::Values(HandOverWordsCase{"audio_taken", Role::HandedOver, FileKind::Audio, "/m/a.wav", true},
                      HandOverWordsCase{"session_taken", Role::HandedOver, FileKind::Session, "/m/a.tb", true},
                      HandOverWordsCase{"nothing_named", Role::HandedOver, FileKind::Refused, "", true},
                      HandOverWordsCase{"unsupported_file", Role::HandedOver, FileKind::Refused, "/m/notes.txt",
                                        false},
                      HandOverWordsCase{"no_answer", Role::NoAnswer, FileKind::Audio, "/m/a.wav", false},
                      HandOverWordsCase{"no_answer_nothing_named", Role::NoAnswer, FileKind::Refused, "", false}),
    RowName());

TEST(Startup, EnvironmentReplacesTheUsersLoggingRules)
{
    // A user rule is set first, so the check proves it is replaced rather than added to.
    qputenv("QT_LOGGING_RULES", "*.debug=true");
    setStartupEnvironment();
    EXPECT_EQ(qgetenv("QT_LOGGING_RULES"), QByteArray("qt.network.ssl.warning=false"));
}

TEST(Startup, SaveLocationIsTheDataFolderWithoutApplicationFolders)
{
    // Taken before any application name exists.
    EXPECT_FALSE(saveLocation.isEmpty());
    // saveLocation is a global read at program start. Neither application folder name may appear
    // in it.
    EXPECT_FALSE(saveLocation.endsWith("/Tonbrook"));
    EXPECT_FALSE(saveLocation.contains("Halvarine"));
}

} // namespace
