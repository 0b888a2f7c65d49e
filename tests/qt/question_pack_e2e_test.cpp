// End to end: a person's question pack on the real screen, Hindi included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "test_run.h"
#include "x_session.h"

namespace qzr::e2e {
namespace {

using namespace std::chrono_literals;

// With "Mine only" and a pack of one Hindi question at level 1, the first game asks it; the saver says nothing
// about the pack, and the question bar holds drawn text. QZR_E2E_SHOTS=DIR keeps a screenshot for looking at.
TEST(QuestionPack, AHindiQuestionOnTheRealScreen) {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok());
    TestRun run("pack");
    fs::create_directories(run.dir / "data/qzr/questions");
    std::ofstream(run.dir / "data/qzr/questions/hindi.csv") << "level,question,a,b,c,d,correct\n"
                                                               "1,भारत का राष्ट्रीय पक्षी कौन सा है?,मोर,तोता,कबूतर,मैना,A\n";
    std::ofstream(run.dir / "Parvenko.ini") << "[Settings]\nQuestions=3\n";
    std::vector<std::string> env = run.env(x);
    env.push_back("XDG_DATA_HOME=" + (run.dir / "data").string());
    Process qzr({QZR_BINARY, "/S"}, env, run.err());
    // The question bar (questionText's row at 1024x768) gets light text once the first game starts, 5 s in.
    auto questionText = [&] {
        return x.share(88, 436, 600, 30, [](int r, int g, int b) { return r > 100 && g > 100 && b > 200; });
    };
    ASSERT_TRUE(eventually([&] { return questionText() > 0.02; }, 10s)) << run.errText();
    if (const char* shots = std::getenv("QZR_E2E_SHOTS")) {
        std::this_thread::sleep_for(1s); // the answers' texts come with the question; let the frame settle
        x.save(std::string(shots) + "/hindi-question.ppm");
    }
    EXPECT_EQ(run.errText().find("qzr:"), std::string::npos) << run.errText();
    x.pressKey("space");
    EXPECT_EQ(qzr.wait(2s), 0);
}

} // namespace
} // namespace qzr::e2e
