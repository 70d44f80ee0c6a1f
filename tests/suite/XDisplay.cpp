/*
 * Starts a private Xvfb server, then inspects and drives the windows of other processes on it. The
 * constructor returns only once the server's socket exists, and the name it stores is what every
 * later call connects to. Listing, keys and clicks launch command-line tools through one helper
 * that hands them that name as DISPLAY, while the close request talks to the server directly
 * through Xlib. The ids that the listing returns are what the other calls take to address a
 * window.
 */
#include "XDisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <stdexcept>
#include <unistd.h>

namespace kvsuite {

XDisplay::XDisplay() {
    // A display number nobody holds: Xvfb refuses one that is taken, and the next is tried.
    const int base = 200 + int(::getpid() % 500) * 3;
    // Process 1234 starts at 200 + 234 * 3 = 902 and tries 902 to 961. Process 1235 starts at 905,
    // so ranges overlap and the checks below still have to settle who gets a number.
    for (int n = base; n < base + 60; ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!m_server.waitForStarted(5000)) throw std::runtime_error("Xvfb cannot be started (is it installed?)");
        // A started process does not accept clients yet; its socket file shows that it listens.
        // The wait also ends as soon as the server exits, so a refused number does not cost the
        // full ten seconds.
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_server.state() == QProcess::Running
               && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            QThread::msleep(20);
        // The socket alone proves nothing, since it may belong to another server on the same
        // number: ours must also still be running.
        if (m_server.state() == QProcess::Running && QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
            m_name = QStringLiteral(":%1").arg(n);
            return;
        }
        // The same QProcess is started again for the next number, which works only after the
        // previous run has ended.
        m_server.kill();
        m_server.waitForFinished(2000);
    }
    throw std::runtime_error("no free display for Xvfb");
}

// Asks the server to end first, so that it can remove its own lock and socket files; it is killed
// only after three seconds without an exit.
XDisplay::~XDisplay() {
    m_server.terminate();
    if (!m_server.waitForFinished(3000)) {
        m_server.kill();
        m_server.waitForFinished(2000);
    }
}

QString XDisplay::run(const QString& program, const QStringList& args, int* exitCode) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set for the child alone: the suite's own environment keeps its DISPLAY.
    env.insert(QStringLiteral("DISPLAY"), m_name);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(5000)) throw std::runtime_error(program.toStdString() + " cannot be started (is it installed?)");
    p.waitForFinished(10000);
    if (exitCode) *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs one search, then three more tools for each id found. A process with no visible window gives
// empty output and so an empty vector.
std::vector<XWindow> XDisplay::windowsOf(qint64 pid) const {
    std::vector<XWindow> out;
    const QString ids = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--pid"), QString::number(pid)});
    for (const QString& id : ids.split(u'\n', Qt::SkipEmptyParts)) {
        XWindow w;
        w.id = id.trimmed();
        w.title = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), w.id}).trimmed();
        const QString shell = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), w.id});
        int x = 0, y = 0, width = 0, height = 0;
        for (const QString& line : shell.split(u'\n', Qt::SkipEmptyParts)) {
            // "WIDTH=640" splits into "WIDTH" and "640"; keys other than the four below are
            // ignored, and a missing one leaves its 0.
            const QString k = line.section(u'=', 0, 0), v = line.section(u'=', 1);
            if (k == QLatin1String("X")) x = v.toInt();
            if (k == QLatin1String("Y")) y = v.toInt();
            if (k == QLatin1String("WIDTH")) width = v.toInt();
            if (k == QLatin1String("HEIGHT")) height = v.toInt();
        }
        w.geometry = QRect(x, y, width, height);
        const QString type = run(QStringLiteral("xprop"), {QStringLiteral("-id"), w.id, QStringLiteral("_NET_WM_WINDOW_TYPE"),
                                                          QStringLiteral("WM_TRANSIENT_FOR")});
        w.dialog = type.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG"));
        out.push_back(w);
    }
    return out;
}

void XDisplay::key(const XWindow& w, const QString& keys) const {
    // No window manager runs: the focus is set directly, then the keys go through XTEST
    // as a keyboard's would.
    run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), w.id});
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

void XDisplay::click(const XWindow& w, QPoint at) const {
    // Waits for the pointer to have moved, because the click that follows names no window and
    // lands wherever the pointer is.
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), w.id,
                                     QString::number(at.x()), QString::number(at.y())});
    run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

// Gives, for example, dialog "Error" 300x120; window "Main" 800x600.
QString describe(const std::vector<XWindow>& windows) {
    QStringList parts;
    for (const XWindow& w : windows)
        parts << QStringLiteral("%1 \"%2\" %3x%4").arg(w.dialog ? QStringLiteral("dialog") : QStringLiteral("window"), w.title)
                     .arg(w.geometry.width()).arg(w.geometry.height());
    return parts.isEmpty() ? QStringLiteral("no window") : parts.join(QStringLiteral("; "));
}

} // namespace kvsuite

// Xlib last: its macros (None, Bool, Status) would clash with Qt's names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kvsuite {

// True means the request was sent, not that the window has closed: the program may still ask a
// question or ignore it. False also covers a display that cannot be opened.
bool XDisplay::closeBox(const XWindow& w) const {
    Display* d = XOpenDisplay(m_name.toLocal8Bit().constData());
    if (!d) return false;
    const Window id = Window(w.id.toULong());
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    // Only a window that lists the request in its WM_PROTOCOLS takes it.
    Atom* list = nullptr;
    int count = 0;
    bool takes = false;
    if (XGetWMProtocols(d, id, &list, &count)) {
        for (int i = 0; i < count; ++i) takes = takes || list[i] == deleteWindow;
        XFree(list);
    }
    if (takes) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = id;
        e.xclient.message_type = protocols;
        e.xclient.format = 32;
        // With format 32 Xlib reads the data as longs: first the protocol's atom, then a
        // timestamp.
        e.xclient.data.l[0] = long(deleteWindow);
        e.xclient.data.l[1] = CurrentTime;
        // An empty event mask delivers the event to the client that created the window.
        XSendEvent(d, id, False, NoEventMask, &e);
        XFlush(d);
    }
    XCloseDisplay(d);
    return takes;
}

} // namespace kvsuite
