// TESSEL UNIT DV's start form on the assembled run tree: the pointer over the unit picture
// shows the exchanger preview, and a click on the picture then opens the configuration form.
#include "FormsWalk.h"

#include <TesselProfile.h>
#include <TesselProgram.h>

#include <gtest/gtest.h>

using namespace kvsuite;
using namespace kvsuite::forms;

TEST(TesselStart, HoverOverTheUnitPictureShowsThePreviewAndAClickOpensTheConfiguration) {
    kv::ProgramProfile profile = kv::tesselUnitDvProfile();
    tessel::installProgramSeams(profile);
    ProgramSession s(QStringLiteral("TESSELUNITDV"), profile);
    ASSERT_NE(s.mainForm(), nullptr);
    QWidget* start = s.mainForm();
    // Set only inside the form's handler, so the last expectation proves that the configuration
    // form really opened.
    bool configured = false;
    const auto r = runInApplicationLoop([&](Walk& w) {
        QWidget* picture = child(w, start, "Image1");
        QWidget* efficiency = child(w, start, "LabelRend1");
        w.step("the pointer over the start form's background");
        // Starts from the background, so that a preview seen later comes from moving onto the
        // picture and was not there from the start.
        hover(w, start, QPoint(5, 5));
        if (efficiency && efficiency->isVisible()) w.fail(QStringLiteral("the preview shows before the pointer is on the unit"));
        w.step("the pointer over the unit picture");
        hover(w, picture);
        // A null label counts as a preview that does not show, which keeps the next branch from
        // dereferencing it. Only the ending is compared: "85 % (w.b)" would pass and "85 %" would
        // fail, whatever the number.
        if (!efficiency || !efficiency->isVisible()) w.fail(QStringLiteral("the preview does not show"));
        else if (!efficiency->property("text").toString().endsWith(QStringLiteral(" % (w.b)")))
            w.fail(QStringLiteral("the efficiency reads ") + efficiency->property("text").toString());
        // Fails only for a group box that was found but is hidden; a null one adds no failure on
        // this line.
        if (QWidget* out = child(w, start, "GroupBox3"); out && !out->isVisible()) w.fail(QStringLiteral("the supply outlet values do not show"));
        // The handler is set up before the click that opens the form, and it closes the form again
        // so that the walk can go on to check the start form.
        onForm(w, "the configuration form, closed with its close box", "Frm_Main", [&](QWidget* f) {
            configured = true;
            closeBox(w, f);
        });
        w.step("a click on the unit picture");
        click(w, picture);
        w.step("back on the start form");
        if (topWindow() != start) w.fail(QStringLiteral("the start form is not on top"));
    });
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_TRUE(configured) << r.report();
}

int main(int argc, char** argv) { return suiteMain(argc, argv); }
