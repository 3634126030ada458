#pragma once

namespace Quillmarsh::Aislewise {

/// A work target an employee can claim (a shelf to fill, a rack to take from); searches skip claimed ones.
class IEmployeeTarget {
public:
    virtual ~IEmployeeTarget() = default;

    virtual bool IsTargeted() const = 0;
    virtual void SetIsTargeted(bool value) = 0;
};

} // namespace Quillmarsh::Aislewise
