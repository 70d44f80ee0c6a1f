#include "FormsFixture.h"

#include "KvTestTree.h"

#include <HsgtModels.h>
#include <KvNumber.h>
#include <KvSys.h>
#include <Src_DM1.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>

namespace hsgt::test {

struct Env::Impl {
    kvtest::RunTree tree;
    std::unique_ptr<kv::TDM1> dm;
};

Env::Env() : m(std::make_unique<Impl>())
{
    kv::Version::setProgramVersion(QStringLiteral("1.2.0.3"));
    m->tree.buildSampleDatabases();
    // The program's drawings, as the run tree stages them.
    QFile::link(QStringLiteral(HSGT_REPO_ROOT) + "/data/Drawings/VENTRAHSGT", m->tree.programDir + "Drawings");
    m->dm = std::make_unique<kv::TDM1>(kvtest::testProfile(), kv::StartEnvironment{m->tree.programDir, m->tree.appData});
    m->dm->onMessage = [this](const QString& t) { messages << t; };
    m->dm->DataModuleCreate();
    rule = [](const double* in, double* out) {
        for (int i = 0; i < 37; ++i)
            out[i] = 0;
        for (int i = 0; i < 9; ++i)
            out[i + 1] = in[i];
        out[0] = 0;
        out[11] = 1.5;
        out[13] = in[2] + 0.8 * (in[5] - in[2]);
        out[14] = 40;
        out[15] = 1.5;
        out[16] = 80;
        out[17] = 82;
        out[18] = 3.1;
        out[19] = 3.4;
        out[21] = 1.9;
        out[22] = 80;
        out[24] = 8.2;
        out[26] = in[5] - 0.8 * (in[5] - in[2]);
        out[27] = 90;
        out[28] = 8.2;
        out[29] = 79;
        out[30] = 81;
        out[34] = 1.8;
        out[35] = 75;
        out[36] = 60;
    };
    m->dm->GS_CALCULATION = [this](double* in, double* out) {
        ++exchangerCalls;
        rule(in, out);
    };
    m_dm = std::make_unique<HsgtDm>(*m->dm);
    messageHook() = [this](QWidget*, const QString& t) { messages << t; };
    execHook() = [this](QDialog& d) {
        shown << d.objectName();
        d.show();
        QApplication::processEvents();
        if (onShow)
            onShow(d);
        if (d.isVisible())
            d.close();
        return 0;
    };
}

Env::~Env()
{
    execHook() = nullptr;
    messageHook() = nullptr;
    m_dm.reset();
    m->dm.reset();
}

void Env::setDutyFor(const QString& model)
{
    static const QHash<int, QString> flow = {{450, "500"}, {600, "600"}, {1000, "1000"},
                                             {1300, "1300"}, {1600, "1600"}, {2000, "2000"}};
    const QString q = flow.value(ModelSize(model), "500");
    m_dm->ModeleHR() = model;
    m_dm->setDuty({q, "-10", "90", q, "22", "50"});
    // The start form rates the size while the mouse is over its button.
    m_dm->CalculGS(q, "-10", "90", q, "22", "50");
}

QString Env::programDir() const { return m->tree.programDir; }
QString Env::tempDir() const { return m->tree.tmp.path(); }
void Env::writeMachineSettings(const QByteArray& ini) { m->tree.writeMachineSettings(ini); }

void Env::writeSetting(const QString& section, const QString& name, const QString& value)
{
    m->dm->settings().writeString(section, name, value);
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void mouseMove(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void mouseClick(QWidget* w, QPoint p, Qt::MouseButton b)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), b, b, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent rel(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), b, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &rel);
}

} // namespace hsgt::test
