/*
 * Exposes the five layout values of a RectTransform to reflection, each under a key spelled like
 * its member.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/reflection.h"

namespace wt {

void RectTransform::Describe(TypeInfo<RectTransform>& t) {
    t.Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot);
}

}  // namespace wt
