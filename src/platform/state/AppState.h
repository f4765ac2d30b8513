#pragma once
#include "Errors.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// An array indexed from 1 to N (index 0 exists and is unused unless a handler
// says otherwise). An index outside 0..N raises "Range check error" instead of
// writing outside the array.
template <class T, int N>
class Array1 {
public:
    static constexpr int Capacity = N;
    T& operator[](long long i)
    {
        check(i);
        return data_.get()[std::size_t(i)];
    }
    const T& operator[](long long i) const
    {
        check(i);
        return data_.get()[std::size_t(i)];
    }
    void clear() { std::fill(data_.get(), data_.get() + Size, T{}); }

    Array1() = default;
    Array1(const Array1& o) { std::copy(o.data_.get(), o.data_.get() + Size, data_.get()); }
    Array1& operator=(const Array1& o)
    {
        std::copy(o.data_.get(), o.data_.get() + Size, data_.get());
        return *this;
    }

private:
    static void check(long long i)
    {
        if (i < 0 || i > N)
            throw AppError(errtext::RangeCheck);
    }
    // Zeroed by the allocator: the large arrays cost no time at start until
    // a handler touches them.
    static_assert(std::is_trivial_v<T>, "zero bytes must be the value zero");
    static constexpr std::size_t Size = std::size_t(N) + 1;
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T[], Free> data_{static_cast<T*>(zeroed(Size * sizeof(T)))};
    static void* zeroed(std::size_t bytes)
    {
        void* p = std::calloc(1, bytes);
        if (!p)
            throw std::bad_alloc();
        return p;
    }
};

using IntArray20k = Array1<int, 20000>;
using DoubleArray20k = Array1<double, 20000>;
using IntArray200k = Array1<int, 200000>;
using DoubleArray200k = Array1<double, 200000>;
// Candidates of the root search: one per tabulated point at most, plus the
// element after the last that the grouping clears.
using IntArray20k1 = Array1<int, 20001>;

// Every field of the shared state, one line each: kind, name. The list makes
// both the members and the read access by name; adding a field is one line.
//   S scalar field of a plain type, A array field
#define APPSTATE_FIELDS(S, A)                                                   \
    /* drawing centre */                                                        \
    S(int, PlaneCentreX)                                                        \
    S(int, PlaneCentreY)                                                        \
    /* current figure and its base */                                           \
    S(QString, FigureName)                                                      \
    S(double, FigureSize)                                                       \
    S(int, PolygonSides)                                                        \
    S(double, BoxLeft)                                                          \
    S(double, BoxRight)                                                         \
    S(double, BoxBottom)                                                        \
    S(double, BoxTop)                                                           \
    S(double, BaseWidth)                                                        \
    S(double, BaseHeight)                                                       \
    S(double, BaseArea)                                                         \
    S(double, RegionWidth)                                                      \
    S(double, RegionHeight)                                                     \
    S(double, PiValue)                                                          \
    S(int, ClearSeedX)                                                          \
    S(int, ClearSeedY)                                                          \
    A(DoubleArray20k, PolyVertexX)                                              \
    A(DoubleArray20k, PolyVertexY)                                              \
    /* point matrix */                                                          \
    S(int, PointStep)                                                           \
    S(int, ScanScale)                                                           \
    S(int, FigurePoints)                                                        \
    S(int, BasePoints)                                                          \
    S(double, AreaByMatrix)                                                     \
    /* other methods */                                                         \
    S(double, AreaByMonteCarlo)                                                 \
    S(double, AreaBySegments)                                                   \
    S(double, AreaAlt)                                                          \
    S(double, SegSumFigure)                                                     \
    S(double, SegSumBase)                                                       \
    S(int, McPointCount)                                                        \
    S(int, SegmentStep)                                                         \
    S(int, SegmentCount)                                                        \
    A(DoubleArray20k, McPointX)                                                 \
    A(DoubleArray20k, McPointY)                                                 \
    A(DoubleArray20k, McLowY)                                                   \
    A(DoubleArray20k, McHighY)                                                  \
    /* measurement series and comparison */                                     \
    S(int, MeasureCount)                                                        \
    S(double, AreaSum)                                                          \
    S(double, ZeroedMean)                                                       \
    S(int, MatrixDone)                                                          \
    S(int, MonteCarloDone)                                                      \
    S(int, SegmentsDone)                                                        \
    S(int, MethodsDone)                                                         \
    S(int, ResultRows)                                                          \
    S(int, ZeroedRows)                                                          \
    S(int, ResultIndex)                                                         \
    S(int, ResultFlag)                                                          \
    A(IntArray20k, MeasureBasePoints)                                           \
    A(IntArray20k, MeasureFigurePoints)                                         \
    A(DoubleArray20k, MeasureRatio)                                             \
    A(DoubleArray20k, MeasureArea)                                              \
    A(DoubleArray20k, MeasureSegSumBase)                                        \
    A(DoubleArray20k, MeasureSegSumFigure)                                      \
    /* the mean of the three methods and its deviation */                      \
    S(double, MeanArea)                                                         \
    S(double, DevMonteCarlo)                                                    \
    S(double, DevMatrix)                                                        \
    S(double, DevSegments)                                                      \
    S(double, MeanDeviation)                                                    \
    /* how right the methods are: the exact area of the current figure, the */ \
    /* signed relative error of each method's area, the half-width of the   */ \
    /* 95 % interval of the last Monte Carlo count                          */ \
    S(double, ExactArea)                                                        \
    S(double, ErrorMatrix)                                                      \
    S(double, ErrorMonteCarlo)                                                  \
    S(double, ErrorSegments)                                                    \
    S(double, McHalfWidth)                                                      \
    /* the slopes of log error against log N that the last convergence     */ \
    /* experiment found for each method (0 where it did not measure)       */ \
    S(double, SlopeMatrix)                                                      \
    S(double, SlopeMonteCarlo)                                                  \
    S(double, SlopeSegments)                                                    \
    /* the chord cover of the circle and the ellipse */                         \
    S(double, CoverRadius)                                                      \
    /* functions and their tabulation */                                        \
    S(double, ArgStart)                                                         \
    S(double, ArgEnd)                                                           \
    S(double, ArgStep)                                                          \
    S(double, FillLeft)                                                         \
    S(double, FillRight)                                                        \
    S(double, RootTolerance)                                                    \
    S(int, TabCount)                                                            \
    S(int, TabPointsTotal)                                                      \
    A(DoubleArray20k, ValuesF1)                                                 \
    A(DoubleArray20k, ValuesF2)                                                 \
    A(DoubleArray20k, ArgsF1)                                                   \
    A(DoubleArray20k, ArgsF2)                                                   \
    A(DoubleArray200k, TabX1)                                                   \
    A(DoubleArray200k, TabX2)                                                   \
    A(IntArray20k, FillLineX1)                                                  \
    A(IntArray20k, FillLineX2)                                                  \
    A(IntArray20k, FillLineY1)                                                  \
    A(IntArray20k, FillLineY2)                                                  \
    A(DoubleArray200k, FillLineTopY)                                            \
    A(DoubleArray200k, FillLineBottomY)                                         \
    S(int, FillLineCount)                                                       \
    /* curves: plotted points, roots, the sight, the sampling extremes */       \
    S(int, PlottedPointsF1)                                                     \
    S(int, PlottedPointsF2)                                                     \
    S(int, CandidateCount)                                                      \
    A(DoubleArray20k, CandidateX)                                               \
    A(DoubleArray20k, CandidateY)                                               \
    S(int, GroupCount)                                                          \
    A(IntArray20k1, GroupSize)                                                  \
    A(DoubleArray20k, GroupSumX)                                                \
    A(DoubleArray20k, GroupSumY)                                                \
    S(int, RootCount)                                                           \
    A(DoubleArray20k, RootX)                                                    \
    A(DoubleArray20k, RootY)                                                    \
    S(double, SightX)                                                           \
    S(double, MaxF1)                                                            \
    S(double, MaxF2)                                                            \
    S(double, MinF1)                                                            \
    S(double, MinF2)                                                            \
    /* input */                                                                 \
    S(int, ActiveField)                                                         \
    S(QString, InputText)                                                       \
    S(QString, SidesText)                                                       \
    S(QString, PolySizeText)                                                    \
    /* hand drawing */                                                          \
    A(IntArray200k, ContourX)                                                   \
    A(IntArray200k, ContourY)                                                   \
    S(bool, DragActive)                                                         \
    /* other */                                                                 \
    S(QString, AuthorName)                                                      \
    S(std::uint32_t, RandomSeed)

// A field's value as read by name: numbers, texts and flags.
using StateValue = std::variant<double, QString, bool>;

// The shared state of the window: every handler reads and writes it, and
// nothing else carries meaning between handlers. All fields start as zero,
// 0.0, false or empty.
struct AppState {
#define APPSTATE_SCALAR(type, name) type name{};
#define APPSTATE_ARRAY(type, name) type name;
    APPSTATE_FIELDS(APPSTATE_SCALAR, APPSTATE_ARRAY)
#undef APPSTATE_SCALAR
#undef APPSTATE_ARRAY

    // The value of field `name` (element `index` for arrays); nothing when
    // there is no such field, the index is missing for an array or given for
    // a scalar, or lies outside the array.
    std::optional<StateValue> field(std::string_view name, std::optional<long long> index = {}) const;
    // Whether the named field exists (arrays and scalars alike).
    bool hasField(std::string_view name) const;
};

// The one random generator of the program: seed := seed * 134775813 + 1
// (mod 2^32), result seed / 2^32. Seeded 0 at start and never re-seeded.
double NextRandom(std::uint32_t& seed);
inline double NextRandom(AppState& s) { return NextRandom(s.RandomSeed); }
