#include "FanData.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace fansel {

namespace {

struct Tag {
    std::string name;
    std::map<std::string, std::string> attrs;
    bool closing = false;     // </name>
    bool selfClosing = false; // <name ... />
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool decodeEntities(const std::string& in, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '&') {
            out += in[i];
            continue;
        }
        const std::size_t end = in.find(';', i);
        if (end == std::string::npos)
            return false;
        const std::string e = in.substr(i + 1, end - i - 1);
        if (e == "amp") out += '&';
        else if (e == "lt") out += '<';
        else if (e == "gt") out += '>';
        else if (e == "quot") out += '"';
        else if (e == "apos") out += '\'';
        else return false;
        i = end;
    }
    return true;
}

// Splits the markup into element tags; text between tags, comments, declarations and
// processing instructions are skipped. False on malformed markup.
bool tokenize(const std::string& xml, std::vector<Tag>& tags)
{
    std::size_t i = 0;
    const std::size_t n = xml.size();
    while (true) {
        i = xml.find('<', i);
        if (i == std::string::npos)
            return true;
        if (xml.compare(i, 4, "<!--") == 0) {
            const std::size_t e = xml.find("-->", i + 4);
            if (e == std::string::npos) return false;
            i = e + 3;
            continue;
        }
        if (xml.compare(i, 2, "<?") == 0 || xml.compare(i, 2, "<!") == 0) {
            const std::size_t e = xml.find('>', i);
            if (e == std::string::npos) return false;
            i = e + 1;
            continue;
        }
        Tag t;
        ++i;
        if (i < n && xml[i] == '/') {
            t.closing = true;
            ++i;
        }
        while (i < n && !isSpace(xml[i]) && xml[i] != '>' && xml[i] != '/')
            t.name += xml[i++];
        if (t.name.empty()) return false;
        while (true) {
            while (i < n && isSpace(xml[i])) ++i;
            if (i >= n) return false;
            if (xml[i] == '>') { ++i; break; }
            if (xml[i] == '/') {
                if (i + 1 >= n || xml[i + 1] != '>' || t.closing) return false;
                t.selfClosing = true;
                i += 2;
                break;
            }
            if (t.closing) return false;
            std::string key;
            while (i < n && !isSpace(xml[i]) && xml[i] != '=' && xml[i] != '>' && xml[i] != '/')
                key += xml[i++];
            while (i < n && isSpace(xml[i])) ++i;
            if (key.empty() || i >= n || xml[i] != '=') return false;
            ++i;
            while (i < n && isSpace(xml[i])) ++i;
            if (i >= n || (xml[i] != '"' && xml[i] != '\'')) return false;
            const char q = xml[i++];
            const std::size_t e = xml.find(q, i);
            if (e == std::string::npos) return false;
            std::string v;
            if (!decodeEntities(xml.substr(i, e - i), v)) return false;
            if (t.attrs.count(key)) return false;
            t.attrs[key] = v;
            i = e + 1;
        }
        tags.push_back(std::move(t));
    }
}

bool attrNumber(const Tag& t, const char* key, double& v)
{
    const auto it = t.attrs.find(key);
    return it != t.attrs.end() && ParseNumber(it->second, v);
}

bool levels(const std::string& text, std::array<double, 8>& out)
{
    std::istringstream in(text);
    std::string word;
    int k = 0;
    while (in >> word) {
        if (k >= 8 || !ParseNumber(word, out[std::size_t(k)]))
            return false;
        ++k;
    }
    return k == 8;
}

} // namespace

bool ParseNumber(std::string text, double& value)
{
    std::size_t a = 0, b = text.size();
    while (a < b && isSpace(text[a])) ++a;
    while (b > a && isSpace(text[b - 1])) --b;
    text = text.substr(a, b - a);
    if (text.empty())
        return false;
    for (char& c : text)
        if (c == ',') c = '.';
    const char* first = text.data();
    const char* last = first + text.size();
    if (*first == '+') ++first;
    double v = 0;
    const auto r = std::from_chars(first, last, v, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

ReadStatus ParseFanData(const std::string& xml, FanData& out)
{
    out.clear();
    std::vector<Tag> tags;
    if (!tokenize(xml, tags))
        return ReadStatus::Malformed;
    // Expected shape: <FanSelectionData> <Motor ...> <Point .../>* <Spectrum .../>* </Motor>* </FanSelectionData>
    std::vector<std::string> open;
    bool sawRoot = false;
    Motor* m = nullptr;
    Motor current;
    for (const Tag& t : tags) {
        if (t.closing) {
            if (open.empty() || open.back() != t.name) return ReadStatus::Malformed;
            open.pop_back();
            if (t.name == "Motor") {
                if (out.count(current.designation)) return ReadStatus::Malformed;
                out[current.designation] = current;
                m = nullptr;
            }
            continue;
        }
        if (t.name == "FanSelectionData") {
            if (!open.empty() || sawRoot) return ReadStatus::Malformed;
            sawRoot = true;
        } else if (t.name == "Motor") {
            if (open.size() != 1 || open.back() != "FanSelectionData") return ReadStatus::Malformed;
            current = Motor{};
            const auto d = t.attrs.find("designation");
            if (d == t.attrs.end() || d->second.empty()) return ReadStatus::Malformed;
            current.designation = d->second;
            // Speed and density may be missing (the calculation reports the motor), not malformed.
            if (t.attrs.count("referenceSpeed") && !attrNumber(t, "referenceSpeed", current.referenceSpeed))
                return ReadStatus::Malformed;
            if (t.attrs.count("referenceDensity") && !attrNumber(t, "referenceDensity", current.referenceDensity))
                return ReadStatus::Malformed;
            m = &current;
            if (t.selfClosing) {
                if (out.count(current.designation)) return ReadStatus::Malformed;
                out[current.designation] = current;
                m = nullptr;
                continue;
            }
        } else if (t.name == "Point") {
            if (!m || !t.selfClosing) return ReadStatus::Malformed;
            CurvePoint p;
            if (!attrNumber(t, "airflow", p.airflow) || !attrNumber(t, "pressure", p.pressure) || p.airflow < 0)
                return ReadStatus::Malformed;
            if (!m->curve.empty()
                && (p.airflow <= m->curve.back().airflow || p.pressure > m->curve.back().pressure))
                return ReadStatus::Malformed;
            m->curve.push_back(p);
            continue;
        } else if (t.name == "Spectrum") {
            if (!m || !t.selfClosing) return ReadStatus::Malformed;
            const auto name = t.attrs.find("name");
            const auto lv = t.attrs.find("levels");
            if (name == t.attrs.end() || lv == t.attrs.end()) return ReadStatus::Malformed;
            std::array<double, 8> l{};
            if (!levels(lv->second, l)) return ReadStatus::Malformed;
            if (name->second == "inlet") {
                m->inlet = l;
                m->hasInlet = true;
            } else if (name->second == "outlet") {
                m->outlet = l;
                m->hasOutlet = true;
            } else {
                return ReadStatus::Malformed;
            }
            continue;
        } else {
            return ReadStatus::Malformed;
        }
        if (!t.selfClosing)
            open.push_back(t.name);
    }
    if (!sawRoot || !open.empty())
        return ReadStatus::Malformed;
    return ReadStatus::Ok;
}

ReadStatus ReadFanDataFile(const std::string& path, FanData& out)
{
    out.clear();
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return ReadStatus::Unreadable;
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad())
        return ReadStatus::Unreadable;
    return ParseFanData(s.str(), out);
}

} // namespace fansel
