#include "ui/forms/CommonTools.h"

namespace qen {

bool CommonTools::funcForBack()
{
    if (backLocked) {
        return true;
    }
    // The rules of "popform.json" close pop-up forms here once forms can be popped up; with
    // no pop-up form open nothing is left to close.
    return false;
}

} // namespace qen
