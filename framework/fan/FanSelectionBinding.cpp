#include "FanSelectionBinding.h"

#include <FanSelection.h>

#include <memory>

namespace kv {

int FanSelectionBinding::SetXmlPath(const QByteArray& folder)
{
    const char* text = folder.constData(); // zero-terminated, valid until the call returns
    return SET_XML_PATH(&text);
}

int FanSelectionBinding::Calculate(const QByteArray& input, QByteArray& answer)
{
    static_assert(FANSEL_OUTPUT_SIZE == FanLibraryBufferSize);
    answer.clear();
    std::unique_ptr<char[]> buffer(new char[FanLibraryBufferSize]());
    char* address = buffer.get();
    const int r = GET_CALCULATION_FAN_ALONE_PC(input.constData(), &address);
    if (r == 0)
        answer = FanLibraryAnswerText(buffer.get(), FanLibraryBufferSize);
    return r;
}

} // namespace kv
