// The random walk ends, and fails, where a program would keep it waiting: a form that refuses
// every way out, a walk whose time is spent, a handler that never returns. Small programs of
// their own, walked as the suite's programs are.
#include "RandomWalk.h"

#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QCloseEvent>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

using namespace kvrandom;

namespace {

// A form that no way out closes: its button does nothing, Escape and the close box are refused.
class Stuck : public QDialog {
public:
    explicit Stuck(QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("Frm_Stuck"));
        auto* l = new QVBoxLayout(this);
        auto* b = new QPushButton(QStringLiteral("Nothing"), this);
        b->setObjectName(QStringLiteral("Button2"));
        l->addWidget(b);
        resize(200, 100);
    }
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// A main form with one button doing `onPress`.
Program fixture(const QString& name, std::function<void(QWidget* main)> onPress) {
    Program p;
    p.name = name;
    p.key = name;
    p.length = 6;
    p.start = [onPress](const std::function<void()>&) {
        struct Keep {
            QTemporaryDir dir;
            std::unique_ptr<QWidget> main;
        };
        auto keep = std::make_shared<Keep>();
        keep->main = std::make_unique<QWidget>();
        QWidget* main = keep->main.get();
        main->setObjectName(QStringLiteral("Frm_Fixture"));
        auto* l = new QVBoxLayout(main);
        auto* b = new QPushButton(QStringLiteral("Go"), main);
        b->setObjectName(QStringLiteral("Button1"));
        l->addWidget(b);
        main->resize(300, 200);
        QObject::connect(b, &QPushButton::clicked, main, [main, onPress] { onPress(main); });
        main->show();
        return Started{main, keep->dir.path(), keep};
    };
    return p;
}

// KV_RANDOMWALK_TIME for one case.
class Time {
public:
    explicit Time(int seconds) : m_before(qgetenv("KV_RANDOMWALK_TIME")) { qputenv("KV_RANDOMWALK_TIME", QByteArray::number(seconds)); }
    ~Time() {
        if (m_before.isEmpty()) qunsetenv("KV_RANDOMWALK_TIME");
        else qputenv("KV_RANDOMWALK_TIME", m_before);
    }

private:
    QByteArray m_before;
};

bool anyContains(const QStringList& l, const QString& s) {
    for (const QString& x : l)
        if (x.contains(s)) return true;
    return false;
}

TEST(WalkDeadlines, AFormNoWayOutClosesFailsTheWalkAndIsClosedForIt) {
    const Program p = fixture(QStringLiteral("Stuck"), [](QWidget* main) {
        Stuck d(main);
        d.exec();
    });
    const WalkOutcome o = walk(p, 1);
    EXPECT_TRUE(anyContains(o.failures, QStringLiteral("the walk cannot leave Frm_Stuck by any of its ways out")))
        << o.report(1);
    EXPECT_TRUE(anyContains(o.steps, QStringLiteral("Frm_Stuck | Escape"))) << o.report(1);
    EXPECT_FALSE(o.ended) << o.report(1);
}

TEST(WalkDeadlines, AWalkWhoseTimeIsSpentStopsAndSaysSo) {
    const Time t(2);
    Program p = fixture(QStringLiteral("Slow"), [](QWidget*) { QTest::qWait(500); });
    p.length = 1000;
    const WalkOutcome o = walk(p, 1);
    EXPECT_TRUE(anyContains(o.failures, QStringLiteral("the test's 2 s are spent"))) << o.report(1);
    EXPECT_LT(o.steps.size(), 100) << o.report(1);
}

TEST(WalkDeadlines, AMessageNoStepDrivesIsNamedAndClosed) {
    // The button's answer comes later, as a message shown while the walk waits for the form to
    // stand still: no step is there to answer it.
    auto waiting = std::make_shared<bool>(false);
    Program p = fixture(QStringLiteral("Late"), [waiting](QWidget* main) {
        *waiting = true;
        QTimer::singleShot(300, main, [main, waiting] {
            QMessageBox::information(main, QStringLiteral("Late"), QStringLiteral("A late answer."));
            *waiting = false;
        });
    });
    p.length = 1;
    p.ready = [waiting](QWidget*) { return !*waiting; };
    const WalkOutcome o = walk(p, 1);
    // Named and closed by the walk's own watch, or at once by the suite's watch for a message box
    // nothing answers (whichever sees it first).
    EXPECT_TRUE(anyContains(o.failures, QStringLiteral("the message \"A late answer.\" came up where no step drives it")) ||
                anyContains(o.failures, QStringLiteral("a message nothing answers: \"A late answer.\"")))
        << o.report(1);
}

TEST(WalkDeadlinesDeathTest, AHandlerThatNeverReturnsIsEndedByTheWatchdogWithTheSteps) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Time t(1);
    const Program p = fixture(QStringLiteral("Endless"), [](QWidget*) {
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    EXPECT_EXIT(walk(p, 1), ::testing::ExitedWithCode(3), "RandomWalk Endless seed 1: no end after 2 s(.|\n)*Frm_Fixture \\| press Button1");
}

} // namespace

int main(int argc, char** argv) { return kvsuite::suiteMain(argc, argv); }
