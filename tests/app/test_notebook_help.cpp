// What the window tells a pupil besides its controls: the function keys of
// the notebook picture name only functions that formulas accept, and every
// help page says that a click closes it.
#include "art/Artwork.h"
#include "expr/Parser.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

// A key showing a word names a function (or the number pi) a formula can
// use; other keys show signs ("√", "x²", "|x|", "f₁").
TEST(NotebookKeys, NameOnlyFunctionsOfTheLanguage)
{
    const QStringList keys = art::notebookFunctionKeys();
    ASSERT_FALSE(keys.isEmpty());
    const QRegularExpression word(QStringLiteral("^[A-Za-z]{2,}$"));
    int words = 0;
    for (const QString& key : keys) {
        if (!word.match(key).hasMatch())
            continue;
        ++words;
        TParser parser;
        const std::string name = key.toStdString();
        bool accepted = false;
        for (const std::string& formula : {name + "(x)", name + "(x,1)", name}) {
            try {
                parser.setExpression(formula);
                accepted = true;
                break;
            } catch (const std::exception&) {
            }
        }
        EXPECT_TRUE(accepted) << "a key shows \"" << name << "\", which no formula accepts";
    }
    EXPECT_GE(words, 8);
}

TEST(HelpPages, EachEndsSayingAClickClosesIt)
{
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const QStringList paragraphs = art::helpPage(n).split(QStringLiteral("\n\n"));
        EXPECT_EQ(paragraphs.last(), QStringLiteral("Щелчок по этой странице закрывает её."));
    }
}
