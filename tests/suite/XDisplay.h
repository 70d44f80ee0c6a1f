#pragma once
// A virtual display (Xvfb) for the suite's real executables, and what the display server
// knows of their windows: the visible top-level windows of a process, their titles, sizes
// and kinds, and keys sent to them through the server (xdotool).

#include <QProcess>
#include <QRect>
#include <QString>
#include <vector>

namespace kvsuite {

struct XWindow {
    QString id;
    QString title;
    QRect geometry;
    bool dialog = false; // a dialog (a message box) rather than a main window
};

class XDisplay {
public:
    XDisplay();  // starts Xvfb on a free display number; throws when it cannot
    ~XDisplay();
    QString name() const { return m_name; } // ":123"
    // The visible top-level windows of a process.
    std::vector<XWindow> windowsOf(qint64 pid) const;
    // Sends keys ("Return", "Escape") to a window through the server.
    void key(const XWindow& w, const QString& keys) const;
    // A left click at `at` (the window's own coordinates) through XTEST, as a mouse's.
    void click(const XWindow& w, QPoint at) const;
    // A click on the window's close box: the close request (WM_DELETE_WINDOW) that the
    // window manager sends for it (none runs on this display). False when the window does
    // not take that request.
    bool closeBox(const XWindow& w) const;

private:
    QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) const;
    QProcess m_server;
    QString m_name;
};

// A text describing windows, for failure messages.
QString describe(const std::vector<XWindow>& windows);

} // namespace kvsuite
