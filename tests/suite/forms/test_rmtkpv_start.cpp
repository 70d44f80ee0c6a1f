// RMTKPV's start form on the assembled run tree: the caption of a fan picture ("AC", "ZEK")
// shows while the pointer is over that picture and goes when it leaves for the background.
#include "FormsWalk.h"

#include <RmtkpvProfile.h>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::forms;

TEST(RmtkpvStart, TheCaptionOfAFanPictureShowsWhileThePointerIsOverIt) {
    kv::ProgramProfile profile = kv::rmtkpvProfile();
    // Runs before the session is built, so the session starts from the profile as this call leaves
    // it.
    kv::installRmtkpvProgram(profile);
    ProgramSession s(QStringLiteral("RMTKPV"), profile);
    ASSERT_NE(s.mainForm(), nullptr);
    QWidget* start = s.mainForm();
    const auto r = runInApplicationLoop([&](Walk& w) {
        struct Picture {
            const char* image;
            const char* caption;
            const char* text;
        };
        for (const Picture& p : {Picture{"Image6", "Label7", "AC"}, Picture{"Image7", "Label9", "ZEK"}}) {
            QWidget* picture = child(w, start, p.image);
            QWidget* caption = child(w, start, p.caption);
            // A null picture or caption ends the whole walk, not just this round: if Image6 or
            // Label7 is null, Image7 is not tried.
            if (!picture || !caption) return;
            w.step(QStringLiteral("the pointer over %1").arg(QString::fromLatin1(p.image)));
            hover(w, picture);
            // The text is compared only once the caption is visible, so a hidden caption gives one
            // failure, not two. It is read as a Qt property because the caption is held as a plain
            // QWidget.
            if (!caption->isVisible()) w.fail(QStringLiteral("\"%1\" does not show").arg(QString::fromLatin1(p.text)));
            else if (caption->property("text").toString() != QString::fromLatin1(p.text))
                w.fail(QStringLiteral("the caption reads ") + caption->property("text").toString());
            w.step(QStringLiteral("the pointer off %1, on the background").arg(QString::fromLatin1(p.image)));
            // Five pixels in from the left and bottom edges: a form 600 high gives (5, 595). This
            // also puts the pointer back on the background before the next picture's round.
            hover(w, start, QPoint(5, start->height() - 5));
            if (caption->isVisible()) w.fail(QStringLiteral("\"%1\" stays").arg(QString::fromLatin1(p.text)));
        }
    });
    EXPECT_TRUE(r.ok()) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
