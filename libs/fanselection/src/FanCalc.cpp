#include "FanCalc.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace fansel {

namespace {

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string trim(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// Fixed-point text with "." whatever the locale.
std::string fixed(double v, int decimals)
{
    if (!std::isfinite(v))
        v = 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    if (s.find_first_not_of("-0.") == std::string::npos)
        s = decimals > 0 ? "0." + std::string(std::size_t(decimals), '0') : "0"; // no "-0.00"
    return s;
}

} // namespace

int ParseInput(const std::string& text, DutyInput& in)
{
    std::vector<std::string> items = split(text, ';');
    if (items.size() == 12 && trim(items.back()).empty())
        items.pop_back();
    if (items.size() != 11)
        return kBadInput;
    in.designation = trim(items[0]);
    if (!ParseNumber(items[3], in.density) || !ParseNumber(items[6], in.pressure)
        || !ParseNumber(items[7], in.airflow))
        return kBadInput;
    if (!ParseNumber(items[5], in.temperature))
        in.temperature = 0;
    if (!(in.density > 0) || in.pressure < 0 || in.airflow < 0)
        return kBadInput;
    return kOk;
}

bool CurvePressure(const Motor& m, double q, double& p)
{
    const auto& c = m.curve;
    if (c.size() < 2 || q < c.front().airflow || q > c.back().airflow)
        return false;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        if (q <= c[i + 1].airflow) {
            const double t = (q - c[i].airflow) / (c[i + 1].airflow - c[i].airflow);
            p = c[i].pressure + t * (c[i + 1].pressure - c[i].pressure);
            return true;
        }
    }
    p = c.back().pressure;
    return true;
}

int SolveDuty(const Motor& m, const DutyInput& in, DutyResult& out)
{
    if (m.curve.size() < 2 || !(m.referenceSpeed > 0) || !(m.referenceDensity > 0) || !m.hasInlet || !m.hasOutlet)
        return kMissingData;
    const double k = in.density / m.referenceDensity;
    const double Q = in.airflow, P = in.pressure;
    const double qFirst = m.curve.front().airflow, qLast = m.curve.back().airflow;
    double s = 0;
    if (Q == 0.0) {
        // The scaled curve meets zero airflow only at its first point.
        if (qFirst > 0.0 || P == 0.0)
            return kBeyondCurve;
        const double p0 = m.curve.front().pressure;
        if (!(p0 > 0.0))
            return kBeyondCurve;
        s = std::sqrt(P / (k * p0));
    } else {
        if (!(qLast > 0.0))
            return kBeyondCurve;
        // At ratio s the curve spans airflows s qFirst .. s qLast, so Q needs s in [Q/qLast, Q/qFirst].
        const double lo0 = Q / qLast;
        const double hi0 = qFirst > 0.0 ? std::min(1.0, Q / qFirst) : 1.0;
        if (lo0 > hi0)
            return kBeyondCurve;
        // g(s) = s^2 k p0(Q/s) - P does not fall with s on a curve whose pressure does not rise.
        auto g = [&](double r) {
            double p = 0;
            CurvePressure(m, std::min(qLast, std::max(qFirst, Q / r)), p);
            return r * r * k * p - P;
        };
        double lo = lo0, hi = hi0;
        const double gLo = g(lo), gHi = g(hi);
        if (gHi < 0.0 || gLo > 0.0)
            return kBeyondCurve;
        for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
            const double mid = 0.5 * (lo + hi);
            if (g(mid) < 0.0)
                lo = mid;
            else
                hi = mid;
        }
        s = 0.5 * (lo + hi);
    }
    if (!(s > 0.0) || s > 1.0 + 1e-12 || !std::isfinite(s))
        return kBeyondCurve;
    out.speedRatio = s;
    out.speed = s * m.referenceSpeed;
    const double shift = 50.0 * std::log10(s) + 20.0 * std::log10(k);
    for (std::size_t j = 0; j < 8; ++j) {
        out.inlet[j] = m.inlet[j] + shift;
        out.outlet[j] = m.outlet[j] + shift;
    }
    return kOk;
}

std::string FormatAnswer(const Motor& m, const DutyInput& in, const DutyResult& r)
{
    std::string a;
    auto field = [&](const std::string& f) {
        a += f;
        a += ';';
    };
    field(m.designation);
    field(fixed(r.speed, 1));
    field(fixed(in.airflow, 6));
    field(fixed(in.pressure, 1));
    field(fixed(in.density, 4));
    field(fixed(in.temperature, 2));
    field(fixed(r.speedRatio, 6));
    field(fixed(m.referenceSpeed, 1));
    field(fixed(m.referenceDensity, 4));
    field("8");
    for (double v : r.inlet)
        field(fixed(v, 2));
    for (double v : r.outlet)
        field(fixed(v, 2));
    return a;
}

int Calculate(const FanData& data, const std::string& input, std::string& answer)
{
    answer.clear();
    DutyInput in;
    if (const int c = ParseInput(input, in); c != kOk)
        return c;
    const auto it = data.find(in.designation);
    if (it == data.end())
        return kUnknownMotor;
    DutyResult r;
    if (const int c = SolveDuty(it->second, in, r); c != kOk)
        return c;
    answer = FormatAnswer(it->second, in, r);
    return kOk;
}

} // namespace fansel
