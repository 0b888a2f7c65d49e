// The fonts the game screen draws with cover every text of the sample question pack, Hindi included: a text
// without a font for its script would show as empty boxes.
#include <gtest/gtest.h>

#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "forms/control.h"
#include "painting/units.h"
#include "questions/pack_reader.h"

namespace qzr::gui {
namespace {

// The characters of `text` that none of the fonts chosen to draw it holds: such a character would show as an
// empty box. When no font of the machine has a script, Qt draws it with a stand-in of boxes that claims every
// character but has no character map, so only fonts with one count.
int missingCharacters(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<QRawFont> fonts;
    for (const QGlyphRun& run : layout.glyphRuns())
        if (!run.rawFont().fontTable("cmap").isEmpty()) fonts.push_back(run.rawFont());
    int missing = 0;
    for (char32_t c : text.toUcs4())
        missing += std::none_of(fonts.begin(), fonts.end(), [c](const QRawFont& f) { return f.supportsCharacter(c); });
    return missing;
}

TEST(PackFontsTest, EveryTextOfTheSamplePackDrawsInTheQuestionAndAnswerFonts) {
    std::ifstream in(QZR_TEST_SAMPLE_PACK, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    questions::PackReader reader;
    const questions::PackContents pack = reader.read(text.str(), "sample-pack.csv");
    ASSERT_TRUE(pack.problems.empty());

    // The question and answer labels' face; the size does not change which glyphs a font has.
    Form form("frmSrc");
    Control label(form, "lblQuestion", Kind::Label, {0, 0, 1000, 100});
    label.font("Arial", 14, true);
    const QFont font = pixelFontOf(label, 96);
    int hindi = 0;
    for (const questions::PackQuestion& q : pack.questions) {
        const QString question = QString::fromStdString(q.entry.question);
        hindi += question.contains(QChar(0x0915)) || question.contains(QChar(0x092E)); // क or म
        EXPECT_EQ(missingCharacters(question, font), 0) << q.entry.question;
        for (const std::string& answer : q.entry.answers)
            EXPECT_EQ(missingCharacters(QString::fromStdString(answer), font), 0) << answer;
    }
    EXPECT_GE(hindi, 3) << "the sample holds Hindi questions to try the fonts on";
}

} // namespace
} // namespace qzr::gui
