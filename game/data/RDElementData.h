#pragma once

#include "game/data/RDDelegate.h"
#include "game/data/RunDataManager.h"
#include "qenCore/animation/AnimationID.h"

#include <map>
#include <string>

namespace qen {

// A piece (element) record of editor table 0; fields keep their editor numbers.
struct Element {
    std::string f0;          // picture name
    cc::AnimationID f1;      // idle animation
    cc::AnimationID f2;
    int f3 = 0;
    std::string f4;
    cc::AnimationID f5;
    int f6 = 0;              // the element's type (CandyAndTargetID), the key
    std::string f7;
    std::string f8;
    cc::AnimationID f9;
};

// Every record of table 0, by its type f6 (a later record of the same type replaces an
// earlier one).
class RDElementData : public RDDelegate {
public:
    static constexpr int kIndex = RunDataManager::Element;
    static constexpr int kTable = 0;

    bool init() override;
    // The element of that type, or null.
    const Element* getElementByType(int type) const;

private:
    std::map<int, Element> _elements;
};

} // namespace qen
