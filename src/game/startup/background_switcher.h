#pragma once

namespace kelvario {

// A prop of the studio whose look follows an upgrade item. The start-up asks the props which pictures they will need.
class IBackgroundSwitcher {
public:
    virtual ~IBackgroundSwitcher() = default;

    virtual int UpgradeItemId() const = 0;

    // How many pictures the prop shows at once. Only props made of plain pictures have any.
    virtual int StaticImageCount() const { return 0; }
};

}  // namespace kelvario
