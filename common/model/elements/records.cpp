#include "common/model/elements/records.h"

namespace tessaro {

void ElementInfo_ButtonSetValue::CopyProperties(const ElementInfo_ButtonSetValue& source)
{
    ElementRecord::CopyProperties(source);
    value = source.value;
}

ElementTypeCode ElementInfo_ButtonNormOC::GetType() const
{
    return normallyOpen ? ElementTypeCode::ButtonNormallyOpen
                        : ElementTypeCode::ButtonNormallyClosed;
}

void ElementInfo_ButtonNormOC::CopyProperties(const ElementInfo_ButtonNormOC& source)
{
    ElementRecord::CopyProperties(source);
    normallyOpen = source.normallyOpen;
}

void ElementInfo_ButtonMPicture::CopyProperties(const ElementInfo_ButtonMPicture& source)
{
    ElementRecord::CopyProperties(source);
    onPicture = source.onPicture;
    offPicture = source.offPicture;
    state = source.state;
}

void ElementInfo_ButtonMPicture::ShowOffPicture()
{
    visual.info.picture = offPicture;
    visual.info.mode = PictureMode::Stretched;
}

void ElementInfo_MultiPicture::CopyProperties(const ElementInfo_MultiPicture& source)
{
    ElementRecord::CopyProperties(source);
    mode = source.mode;
}

void ElementInfo_MultiPicture::ShowFirstPicture()
{
    if (pictures.empty())
        return;
    visual.info.picture = pictures.begin()->second;
    visual.info.mode = mode;
}

} // namespace tessaro
