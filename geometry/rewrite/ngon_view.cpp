#include "geometry/rewrite/ngon_view.h"

namespace
{
std::unique_ptr<ngon_view>& installed_view()
{
    static std::unique_ptr<ngon_view> view;
    return view;
}
} // namespace

void ngon_view::install(std::unique_ptr<ngon_view> view)
{
    installed_view() = std::move(view);
}

const ngon_view* ngon_view::installed()
{
    return installed_view().get();
}
