#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/math/TarvAngle.h"

using velmar::Angle;

static_assert(std::is_trivially_copyable_v<Angle>);
// The constants are built at compile time, each on one side only.
static_assert(Angle::DEG_90.degreesNewer && Angle::DEG_90.degrees == 90.0f);
static_assert(Angle::PI.radiansNewer && Angle::PI.radians == 3.14159265f);

namespace {

constexpr unsigned char DEG = 1;

Angle degrees(float d) { return Angle(d, DEG); }

}  // namespace

TEST(AngleTest, UnitConversionsUseTheFloatFactors) {
    EXPECT_EQ(180.0f, Angle::PI.asDegrees());
    EXPECT_EQ(1.5707963705062866f, Angle::DEG_90.asRadians());
    EXPECT_EQ(360.0f, Angle::DEG_360.asDegrees());
    EXPECT_EQ(0.0f, Angle::ZERO.asDegrees());

    Angle a(2.0f);
    a.setDegrees(90.0f);
    const Angle& constant = a;
    EXPECT_EQ(90.0f, constant.asDegrees());
    EXPECT_EQ(1.5707963705062866f, constant.asRadians());
    EXPECT_TRUE(a.degreesNewer);  // const readers store nothing
    EXPECT_EQ(2.0f, a.radians);
}

TEST(AngleTest, NonConstReadersBringBothSidesLevel) {
    Angle a(1.0f);
    EXPECT_EQ(57.295776f, a.asDegrees());
    EXPECT_FALSE(a.radiansNewer);
    EXPECT_FALSE(a.degreesNewer);
    EXPECT_EQ(57.295776f, a.degrees);

    Angle b = degrees(180.0f);
    b.radians = 9.0f;
    EXPECT_EQ(180.0f * 0.017453292f, b.asRadians());
    EXPECT_EQ(180.0f * 0.017453292f, b.radians);
    EXPECT_FALSE(b.degreesNewer);

    // The normalised non-const readers store the converted, not the wrapped value.
    Angle c = degrees(370.0f);
    EXPECT_EQ(Angle::normalizeRadians(370.0f * 0.017453292f), c.asNormalizedRadians());
    EXPECT_EQ(370.0f * 0.017453292f, c.radians);
    EXPECT_FALSE(c.degreesNewer);
    Angle d(7.0f);
    EXPECT_EQ(Angle::normalizeDegrees(7.0f * 57.295776f), d.asNormalizedDegrees());
    EXPECT_EQ(7.0f * 57.295776f, d.degrees);
}

TEST(AngleTest, SynchronisersAndWrites) {
    Angle a;
    EXPECT_FALSE(a.radiansNewer || a.degreesNewer);
    a.degrees = 30.0f;
    a.synchToDegrees();  // radians now follow the stored degrees
    EXPECT_EQ(30.0f * 0.017453292f, static_cast<const Angle&>(a).asRadians());
    a.synchToDegreesLazy();
    EXPECT_EQ(30.0f * 0.017453292f, a.radians);
    EXPECT_FALSE(a.degreesNewer);

    a.radians = 2.0f;
    a.synchToRadians();
    EXPECT_TRUE(a.radiansNewer);
    a.synchToRadiansLazy();
    EXPECT_EQ(2.0f * 57.295776f, a.degrees);
    a.synchToRadiansLazy();  // nothing newer: nothing happens
    EXPECT_EQ(2.0f * 57.295776f, a.degrees);

    Angle b(0.0f, 1.0f);  // the direction of (0, 1)
    EXPECT_EQ(std::atan2(1.0f, 0.0f), b.radians);
    EXPECT_TRUE(b.radiansNewer);
    b.set(-1.0f, 0.0f);
    EXPECT_EQ(std::atan2(0.0f, -1.0f), b.radians);
    Angle c(&b);
    EXPECT_EQ(b.radians, c.radians);
    c.set(&Angle::DEG_45);
    EXPECT_EQ(45.0f, c.degrees);
    EXPECT_TRUE(c.degreesNewer);
}

TEST(AngleTest, Wrapping) {
    struct Case {
        float in, out;
    } degreeCases[] = {
        {-90, 270}, {720, 0}, {370, 10}, {-0.000001f, 360}, {359.5f, 359.5f}, {-720, 0},
        // Beyond 32-bit whole turns the remainder still lands in one turn.
        {1e10f, std::fmod(1e10f, 360.0f)}, {-3e9f, std::fmod(-3e9f, 360.0f) + 360.0f},
    };
    for (const Case& c : degreeCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.out, Angle::normalizeDegrees(c.in));
    }
    struct Case radianCases[] = {
        {6.2831855f, 1.7484555314695172e-07f},
        {-0.1f, 6.18318510055542f},
        {7.0f, 0.7168146967887878f},
        {90.0f, 2.0354056358337402f},
        {1e12f, static_cast<float>(std::fmod(static_cast<double>(1e12f), 6.283185307179586))},
    };
    for (const Case& c : radianCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.out, Angle::normalizeRadians(c.in));
    }
    for (float bad : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_TRUE(std::isnan(Angle::normalizeDegrees(bad)));
        EXPECT_TRUE(std::isnan(Angle::normalizeRadians(-bad)));
    }
}

TEST(AngleTest, ComparisonsWrapDegreesButTakeFloatsAsRadians) {
    EXPECT_TRUE(Angle::TWO_PI == Angle::ZERO);
    EXPECT_TRUE(Angle::TWO_PI.isZero());
    EXPECT_FALSE(Angle::TWO_PI == 0.0f);  // its radians wrap to 1.7484555e-07
    EXPECT_FALSE(Angle::DEG_45.isZero());

    Angle a = degrees(370.0f);
    const Angle ten = degrees(10.0f);
    const Angle twenty = degrees(20.0f);
    EXPECT_TRUE(a == ten);
    EXPECT_TRUE(a < twenty);
    EXPECT_TRUE(a <= ten && a >= ten && !(a != ten) && !(a > ten));
    EXPECT_EQ(370.0f, a.degrees);
    EXPECT_TRUE(twenty > a);  // const forms
    Angle fromRadians(Angle::PI);
    EXPECT_TRUE(fromRadians == Angle::DEG_180);
    EXPECT_FALSE(fromRadians.radiansNewer);  // the member form stored the converted degrees
    EXPECT_EQ(180.0f, fromRadians.degrees);

    // A float is radians: 90 radians wrap to about 2.0354, above 90 degrees in radians.
    Angle right = degrees(90.0f);
    EXPECT_TRUE(right < 90.0f);
    EXPECT_TRUE(Angle::DEG_90 < 90.0f);
    EXPECT_TRUE(90.0f > Angle::DEG_90);
    EXPECT_TRUE(Angle::PI_OVER_2 == 1.5707963705062866f);
    EXPECT_TRUE(1.5707963705062866f == Angle::PI_OVER_2);
    EXPECT_TRUE(right != 1.0f && right >= 1.0f && right <= 2.0f && !(right > 2.0f));
    EXPECT_FALSE(right.degreesNewer);  // the member form stored the converted radians
}

TEST(AngleTest, ArithmeticTakesFloatsAsDegrees) {
    Angle a = Angle::PI;
    const Angle sum = a + 90.0f;
    EXPECT_TRUE(sum.degreesNewer);
    EXPECT_EQ(270.0f, sum.degrees);
    EXPECT_FALSE(a.radiansNewer);  // the member form stored the converted degrees

    const Angle c = Angle::PI;
    EXPECT_EQ(90.0f, (c - 90.0f).degrees);
    EXPECT_EQ(-90.0f, (90.0f - c).degrees);
    EXPECT_EQ(0.5f, (90.0f / c).degrees);
    EXPECT_EQ(360.0f, (c * 2.0f).degrees);
    EXPECT_EQ(360.0f, (2.0f * c).degrees);
    EXPECT_EQ(90.0f, (c / 2.0f).degrees);
    EXPECT_EQ(190.0f, (10.0f + c).degrees);
    EXPECT_EQ(225.0f, (c + Angle::DEG_45).degrees);
    EXPECT_EQ(135.0f, (c - Angle::DEG_45).degrees);
    EXPECT_EQ(8100.0f, (Angle::DEG_90 * Angle::DEG_90).degrees);  // degree values multiply
    EXPECT_EQ(4.0f, (c / Angle::DEG_45).degrees);
    EXPECT_EQ(-180.0f, (-c).degrees);
    Angle e = Angle::PI;
    EXPECT_EQ(225.0f, (e + Angle::DEG_45).degrees);
    EXPECT_FALSE(e.radiansNewer);
    EXPECT_EQ(225.0f, (a + Angle::DEG_45).degrees);
    EXPECT_EQ(4.0f, (a / Angle::DEG_45).degrees);

    Angle b(1.0f);
    b += Angle::DEG_45;
    EXPECT_TRUE(b.degreesNewer);
    EXPECT_EQ(57.295776f + 45.0f, b.degrees);
    Angle d = degrees(10.0f);
    EXPECT_EQ(40.0f, ((d *= 2.0f) += 20.0f).degrees);  // each returns the angle
    d -= 10.0f;
    d /= 3.0f;
    EXPECT_EQ(10.0f, d.degrees);
    d -= Angle::DEG_45;
    d *= degrees(2.0f);
    d /= degrees(-7.0f);
    EXPECT_EQ(10.0f, d.degrees);
}

TEST(AngleTest, TrigonometryAndUnitVector) {
    const Angle a = degrees(30.0f);
    // The C library's sinf, cosf and tanf of the current radians. The argument is hidden from the
    // optimiser, which would otherwise fold the calls itself: it rounds the tangent of this angle
    // once from double, one unit in the last place away from what the library's tanf returns.
    volatile float radians = 30.0f * 0.017453292f;
    EXPECT_EQ(std::sin(radians), a.sin());
    EXPECT_EQ(std::cos(radians), a.cos());
    EXPECT_EQ(std::tan(radians), a.tan());
    const velmar::Point2 v = a.toUnitVector();
    EXPECT_EQ(0.8660253882408142f, v.x);
    EXPECT_EQ(0.5f, v.y);
}

TEST(AngleTest, NormalizeKeepsTheUnitWrittenLast) {
    Angle a(7.0f);
    a.normalize();
    EXPECT_TRUE(a.radiansNewer);
    EXPECT_EQ(0.7168146967887878f, a.radians);
    Angle b = degrees(-90.0f);
    b.normalize();
    EXPECT_TRUE(b.degreesNewer);
    EXPECT_EQ(270.0f, b.degrees);
}

TEST(AngleTest, ClampOntoTheNearerEndOfAnArc) {
    const Angle lo = degrees(350.0f);
    const Angle hi = degrees(10.0f);
    struct Case {
        float degrees;
        bool outside;
        float corrected;
    } cases[] = {
        {180, true, 10},   // both ends 170 away: a tie turns back to the end
        {5, false, 5},     {350, false, 350}, {10, false, 10},
        {20, true, 10},    {340, true, 350},
        {740, true, 730},  // whole turns are kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const Angle a = degrees(c.degrees);
        float out = -1.0f;
        EXPECT_EQ(c.outside, a.clampWithinRange(lo, hi, &out));
        EXPECT_EQ(c.outside ? c.corrected : -1.0f, out);
        EXPECT_EQ(!c.outside, a.isWithinRange(lo, hi));
        Angle clamped = a;
        clamped.clamp(lo, hi);
        EXPECT_EQ(c.corrected, clamped.asDegrees());
    }
    Angle wide = degrees(180.0f);
    wide.clamp(degrees(0.0f), degrees(360.0f));  // the whole circle
    EXPECT_EQ(180.0f, wide.degrees);
    EXPECT_FALSE(wide.clampWithinRange(degrees(-10.0f), degrees(400.0f), nullptr));

    // An angle built from radians is clamped by its current degrees.
    Angle r(Angle::PI);
    r.degrees = 5.0f;
    r.clamp(lo, hi, 0);
    EXPECT_EQ(10.0f, r.degrees);
    // An arc that does not cross 0 degrees, with the angle just before it.
    float out = 0.0f;
    EXPECT_TRUE(degrees(5.0f).clampWithinRange(degrees(10.0f), degrees(20.0f), &out));
    EXPECT_EQ(10.0f, out);
    Angle n = degrees(740.0f);
    n.clamp(lo, hi, 1);
    EXPECT_EQ(10.0f, n.degrees);
}

TEST(AngleTest, RotateToTurnsTheShorterWay) {
    struct Case {
        float from, target, step, result;
    } cases[] = {
        {10, 350, 5, 5},    {350, 10, 5, 355}, {10, 350, 30, 350}, {350, 10, 30, 10},
        {10, 350, 0, 350},  {10, 350, 720, 350},
        {0, 370, 30, 370},  // snapping lands on the target's own value
        {10, 350, -5, 15},  // a negative step turns away
        {10, 350, 20, 350},  // a step of exactly the remaining turn lands on the target
        {0, 180, 10, 10},   // exactly opposite keeps the sign of the raw difference
        {180, 0, 10, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.target << " by " << c.step);
        Angle a = degrees(c.from);
        a.rotateTo(degrees(c.target), degrees(c.step));
        EXPECT_TRUE(a.degreesNewer);
        EXPECT_EQ(c.result, a.degrees);
    }
    Angle fromRadians(Angle::PI);
    fromRadians.rotateTo(Angle::DEG_90, Angle::DEG_45);
    EXPECT_EQ(135.0f, fromRadians.degrees);
}

TEST(AngleTest, InterpolateHasNoWrapAround) {
    EXPECT_EQ(180.0f, Angle::interpolate(degrees(350.0f), degrees(10.0f), 0.5f).degrees);
    Angle a(Angle::PI);
    a.interpolateTo(Angle::DEG_90, 2.0f);  // t is not clamped
    EXPECT_EQ(0.0f, a.degrees);
    EXPECT_TRUE(a.degreesNewer);
}

TEST(AngleTest, ReflectMirrorsTheDirection) {
    const Angle aboutX = Angle::reflect(degrees(30.0f), 1.0f, 0.0f);
    EXPECT_TRUE(aboutX.radiansNewer);
    EXPECT_EQ(-0.5235987901687622f, aboutX.radians);
    // No direction stands for the y axis.
    EXPECT_EQ(2.6179938316345215f, Angle::reflect(degrees(30.0f), 0.0f, 0.0f).radians);
    // The x axis however short or long its direction.
    for (float dx : {1e-30f, 1e-45f, 1e20f, 3e38f}) {
        EXPECT_EQ(-0.5235987901687622f, Angle::reflect(degrees(30.0f), dx, 0.0f).radians) << dx;
    }
}
