#pragma once

namespace qen {

// The base of every runtime-data reader: init() reads the reader's editor tables
// (cc::EditorDataManager) into its records and returns true.
class RDDelegate {
public:
    virtual ~RDDelegate() = default;
    virtual bool init() = 0;
};

} // namespace qen
