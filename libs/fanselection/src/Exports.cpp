// The exported C entry points. Nothing is raised across them.
#include "FanSelection.h"

#include "FanCalc.h"

#include <cstring>
#include <mutex>
#include <optional>

namespace {

std::mutex g_lock;
std::optional<fansel::FanData> g_data; // the data of the folder last set, if it read

std::string dataFile(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    // A folder given with the Windows separator still names the same place here.
    for (char& c : folder)
        if (c == '\\') c = '/';
    return folder + FANSEL_DATA_FILE;
}

} // namespace

extern "C" {

int32_t SET_XML_PATH(const char* const* folder)
{
    try {
        std::lock_guard<std::mutex> l(g_lock);
        g_data.reset();
        if (!folder || !*folder)
            return FANSEL_BAD_ARGUMENT;
        fansel::FanData d;
        switch (fansel::ReadFanDataFile(dataFile(*folder), d)) {
        case fansel::ReadStatus::Unreadable: return FANSEL_NO_DATA;
        case fansel::ReadStatus::Malformed: return FANSEL_BAD_DATA;
        case fansel::ReadStatus::Ok: break;
        }
        g_data = std::move(d);
        return FANSEL_OK;
    } catch (...) {
        return FANSEL_INTERNAL;
    }
}

int32_t GET_CALCULATION_FAN_ALONE_PC(const char* input, char* const* output)
{
    char* buf = output ? *output : nullptr;
    if (buf)
        buf[0] = '\0';
    if (!input || !buf)
        return FANSEL_BAD_ARGUMENT;
    try {
        std::lock_guard<std::mutex> l(g_lock);
        if (!g_data)
            return FANSEL_NO_DATA;
        std::string answer;
        const int c = fansel::Calculate(*g_data, input, answer);
        if (c != fansel::kOk)
            return c;
        if (answer.size() + 1 > FANSEL_OUTPUT_SIZE)
            return FANSEL_INTERNAL;
        std::memcpy(buf, answer.c_str(), answer.size() + 1);
        return FANSEL_OK;
    } catch (...) {
        buf[0] = '\0';
        return FANSEL_INTERNAL;
    }
}

} // extern "C"
