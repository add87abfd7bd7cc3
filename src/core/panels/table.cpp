// The panel table: every plotted family, declared once. Everything else that
// knows them (the menu, the plot button's reads) derives from these rows.
#include "panels/panel.h"

namespace plandrix {
namespace {

using K = Coefficients;

// y = a·(b·x + c)^n + d·x + e
constexpr Coefficient kPowerOfLinear[] = {
    {Box::Text8, &K::a},  {Box::Text9, &K::b},  {Box::Text10, &K::c},
    {Box::Text13, &K::n}, {Box::Text11, &K::d}, {Box::Text12, &K::e},
};
// y = a·|(b·x + c)^n| + d·x + e, read as the formula is evaluated: the power
// before its factor.
constexpr Coefficient kAbsolutePower[] = {
    {Box::Text15, &K::b}, {Box::Text16, &K::c}, {Box::Text19, &K::n},
    {Box::Text14, &K::a}, {Box::Text17, &K::d}, {Box::Text18, &K::e},
};
// y = a·|b·x + c| − (d·x + e) from the absolute-value equation's boxes; an
// empty c counts as 0.
constexpr Coefficient kAbsoluteEquation[] = {
    {Box::Text1, &K::a}, {Box::Text2, &K::b}, {Box::Text3, &K::c, true},
    {Box::Text4, &K::d}, {Box::Text5, &K::e},
};

// The item indexes are the design's; the keys reach each family with any
// keyboard layout.
constexpr Family kFamilies[] = {
    {CurveKind::PowerOfLinear, 1, "f(x)=تربيعية", "Ctrl+1", kPowerOfLinear},
    {CurveKind::AbsolutePower, 5, "f(x)=كسرية مقياس", "Ctrl+2", kAbsolutePower},
    {CurveKind::AbsoluteEquation, 12, "f(x)=حل معادلات المقياس", "Ctrl+3", kAbsoluteEquation},
};

}  // namespace

std::span<const Family> Families() { return kFamilies; }

}  // namespace plandrix
