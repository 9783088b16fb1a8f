#include "platform/analysis/SignalFilters.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <limits>
#include <tuple>

namespace {

// An index as a double, exactly (indices stay below 2^52): the index in the
// mantissa of 2^52, less 2^52.  Unlike a conversion instruction this runs on
// packed values, so that loops over indices vectorise.
double AsDouble(size_t i) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(i) | 0x4330000000000000ull) - 0x1p52;
}

struct Larger {
  static constexpr double kNone = -std::numeric_limits<double>::infinity();
  static double Of(double a, double b) { return a > b ? a : b; }
};
struct Smaller {
  static constexpr double kNone = std::numeric_limits<double>::infinity();
  static double Of(double a, double b) { return a < b ? a : b; }
};

// Running extremes within consecutive blocks of `w` values of a[0 .. size),
// from each block's start (prefix) or towards its end (suffix), into s.  Four blocks
// are scanned side by side so that their chains of comparisons overlap.
template <class Extreme>
void BlockPrefix(const double* a, double* s, size_t size, size_t w) {
  size_t b = 0;
  for (; b + 4 * w <= size; b += 4 * w) {
    const double* p = a + b;
    double* q = s + b;
    double m0 = p[0], m1 = p[w], m2 = p[2 * w], m3 = p[3 * w];
    q[0] = m0;
    q[w] = m1;
    q[2 * w] = m2;
    q[3 * w] = m3;
    for (size_t k = 1; k < w; ++k) {
      q[k] = m0 = Extreme::Of(m0, p[k]);
      q[w + k] = m1 = Extreme::Of(m1, p[w + k]);
      q[2 * w + k] = m2 = Extreme::Of(m2, p[2 * w + k]);
      q[3 * w + k] = m3 = Extreme::Of(m3, p[3 * w + k]);
    }
  }
  for (; b < size; b += w) {
    const size_t end = std::min(size, b + w);
    s[b] = a[b];
    for (size_t k = b + 1; k < end; ++k) s[k] = Extreme::Of(s[k - 1], a[k]);
  }
}

template <class Extreme>
void BlockSuffix(const double* a, double* s, size_t size, size_t w) {
  size_t b = 0;
  for (; b + 4 * w <= size; b += 4 * w) {
    const double* p = a + b;
    double* q = s + b;
    double m0 = p[w - 1], m1 = p[2 * w - 1], m2 = p[3 * w - 1], m3 = p[4 * w - 1];
    q[w - 1] = m0;
    q[2 * w - 1] = m1;
    q[3 * w - 1] = m2;
    q[4 * w - 1] = m3;
    for (size_t k = w - 1; k-- > 0;) {
      q[k] = m0 = Extreme::Of(m0, p[k]);
      q[w + k] = m1 = Extreme::Of(m1, p[w + k]);
      q[2 * w + k] = m2 = Extreme::Of(m2, p[2 * w + k]);
      q[3 * w + k] = m3 = Extreme::Of(m3, p[3 * w + k]);
    }
  }
  for (; b < size; b += w) {
    const size_t end = std::min(size, b + w);
    s[end - 1] = a[end - 1];
    for (size_t k = end - 1; k-- > b;) s[k] = Extreme::Of(s[k + 1], a[k]);
  }
}

// Work space of the window filters: two chunks of block scans.
struct Scratch {
  std::vector<double> prefix[2], suffix[2];
};

// Extreme of each centred window of a[0 .. n), in place, the windows
// shrinking at the ends (van Herk / Gil-Werman).  Padded with `half`
// neutral values at each end, the window of point i is padded[i .. i + 2
// half], which ends in the block of 2 half + 1 values it starts in or in the
// next one: its extreme is that of the block's suffix from i and of the next
// block's prefix up to i + 2 half.  The padded signal is scanned in chunks of
// whole blocks that stay in the cache; a chunk's results are written once
// the next chunk is scanned, over values already read.
template <class Extreme>
void RollingExtreme(double* a, size_t n, int window, Scratch& scratch) {
  if (n == 0) return;
  // Windows reaching past both ends all cover every point.
  const size_t half = std::min<size_t>(static_cast<size_t>(std::max(window, 1) / 2), n - 1);
  if (half == 0) return;
  const size_t w = 2 * half + 1, size = n + 2 * half;
  // About 4096 values a chunk, in groups of four blocks; a wide window's
  // chunk is one block, so that the work space stays the window's size.
  const size_t chunk = w * (w >= 4096 ? 1 : std::max<size_t>(4, 4096 / w / 4 * 4));
  const size_t chunks = (size + chunk - 1) / chunk;
  for (int k = 0; k < 2; ++k) {
    scratch.prefix[k].resize(chunk);
    scratch.suffix[k].resize(chunk);
  }
  auto scan = [&](size_t c) {
    double* p = scratch.prefix[c % 2].data();
    const size_t start = c * chunk;
    // Padded index start + j holds a[start + j - half] for half <= start + j < half + n.
    const size_t lo = std::min(chunk, half > start ? half - start : 0);
    const size_t hi = std::min(chunk, half + n > start ? half + n - start : 0);
    // A chunk within the signal is scanned where it lies; one that reaches
    // into the padding is scanned from a padded copy.
    const double* values = p;
    if (lo == 0 && hi == chunk) {
      values = a + (start - half);
    } else {
      std::fill(p, p + lo, Extreme::kNone);
      if (hi > lo) std::copy(a + (start + lo - half), a + (start + hi - half), p + lo);
      std::fill(p + std::max(lo, hi), p + chunk, Extreme::kNone);
    }
    BlockSuffix<Extreme>(values, scratch.suffix[c % 2].data(), chunk, w);
    BlockPrefix<Extreme>(values, p, chunk, w);
  };
  auto emit = [&](size_t c) {
    const size_t start = c * chunk;
    if (start >= n) return;
    const double* s = scratch.suffix[c % 2].data();
    const double* p = scratch.prefix[c % 2].data();
    const double* next = scratch.prefix[(c + 1) % 2].data();
    const size_t count = std::min(chunk, n - start);
    const size_t inside = std::min(count, chunk - 2 * half);
    double* out = a + start;
    for (size_t j = 0; j < inside; ++j) out[j] = Extreme::Of(s[j], p[j + 2 * half]);
    for (size_t j = inside; j < count; ++j) out[j] = Extreme::Of(s[j], next[j + 2 * half - chunk]);
  };
  for (size_t c = 0; c <= chunks; ++c) {
    if (c < chunks) scan(c);
    if (c > 0) emit(c - 1);
  }
}

}  // namespace

int MakeOdd(int points) { return points % 2 == 0 ? points + 1 : points; }

namespace {

// Given the running sums sums[k] = y[0] + .. + y[k] of y[0 .. size), writes
// the moving averages of y over `points` (made odd) at the points first ..
// last (exclusive) to out[0 ..], which must not overlap the sums.  Points
// whose window lies inside the signal take a loop that vectorises.
void MovingAverages(const double* sums, size_t size, int points, size_t first, size_t last, double* __restrict out) {
  const int n = static_cast<int>(size);
  const int half = std::min(MakeOdd(points) / 2, n);
  auto average = [&](int i) {
    const int lo = std::max(0, i - half), hi = std::min(n - 1, i + half);
    const double before = lo > 0 ? sums[lo - 1] : 0.0;
    out[static_cast<size_t>(i) - first] = (sums[hi] - before) / (hi - lo + 1);
  };
  const int begin = static_cast<int>(first), end = static_cast<int>(last);
  const int innerFirst = std::clamp(half + 1, begin, end);
  const int innerLast = std::max(innerFirst, std::min(end, n - 1 - half));
  const double count = 2.0 * half + 1.0;
  int i = begin;
  for (; i < innerFirst; ++i) average(i);
  for (; i < innerLast; ++i) out[i - begin] = (sums[i + half] - sums[i - half - 1]) / count;
  for (; i < end; ++i) average(i);
}

// sums[k] = y[0] + .. + y[k]; sums may be y.
void RunningSums(const double* y, size_t size, double* sums) {
  double sum = 0.0;
  for (size_t i = 0; i < size; ++i) sums[i] = sum = sum + y[i];
}

}  // namespace

void BoxcarSmooth(const std::vector<double>& y, int points, std::vector<double>& sums, std::vector<double>& out) {
  if (points <= 1 || y.size() < 2) {
    out.assign(y.begin(), y.end());
    return;
  }
  sums.resize(y.size());
  RunningSums(y.data(), y.size(), sums.data());
  out.resize(y.size());
  MovingAverages(sums.data(), sums.size(), points, 0, sums.size(), out.data());
}

std::vector<double> BoxcarSmooth(const std::vector<double>& y, int points) {
  std::vector<double> sums, out;
  BoxcarSmooth(y, points, sums, out);
  return out;
}

std::vector<double> RollingMinimum(const std::vector<double>& y, int window) {
  std::vector<double> out = y;
  Scratch scratch;
  RollingExtreme<Smaller>(out.data(), out.size(), window, scratch);
  return out;
}

std::vector<double> RollingMaximum(const std::vector<double>& y, int window) {
  std::vector<double> out = y;
  Scratch scratch;
  RollingExtreme<Larger>(out.data(), out.size(), window, scratch);
  return out;
}

namespace {

// Least-squares line through y[first .. first + count), as value at first and slope.
std::pair<double, double> FitLine(const std::vector<double>& y, size_t first, size_t count) {
  const double xm = (static_cast<double>(count) - 1.0) / 2.0;
  double ym = 0.0;
  for (size_t i = 0; i < count; ++i) ym += y[first + i];
  ym /= static_cast<double>(count);
  double sxy = 0.0, sxx = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double dx = static_cast<double>(i) - xm;
    sxy += dx * (y[first + i] - ym);
    sxx += dx * dx;
  }
  const double slope = sxx > 0.0 ? sxy / sxx : 0.0;
  return {ym - slope * xm, slope};
}

// The signal the envelope filters: y less its trend, with `pad` points at
// each end along the line fitted to its first and last `pad` points, so that
// the windows see a straight continuation.  Point j of the padded signal is
// y[j - pad] less the trend there.
class PaddedSignal {
public:
  PaddedSignal(const std::vector<double>& y, double level, double slope, size_t pad)
      : m_y(y), m_level(level), m_slope(slope), m_pad(pad) {
    const size_t n = y.size(), fit = std::min(pad, n);
    std::vector<double> ends(fit);
    for (size_t i = 0; i < fit; ++i) ends[i] = Detrended(i);
    std::tie(m_head, m_headSlope) = FitLine(ends, 0, fit);
    for (size_t i = 0; i < fit; ++i) ends[i] = Detrended(n - fit + i);
    const auto [tailStart, tailSlope] = FitLine(ends, 0, fit);
    m_tail = tailStart + tailSlope * (static_cast<double>(fit) - 1.0);
    m_tailSlope = tailSlope;
  }

  size_t Size() const { return m_y.size() + 2 * m_pad; }
  double Trend(size_t i) const { return m_level + m_slope * AsDouble(i); }

  // Points first .. last (exclusive) into out.
  void Copy(size_t first, size_t last, double* out) const {
    const size_t n = m_y.size();
    size_t j = first;
    for (; j < std::min(last, m_pad); ++j) *out++ = m_head - m_headSlope * static_cast<double>(m_pad - j);
    for (; j < std::min(last, m_pad + n); ++j) *out++ = Detrended(j - m_pad);
    for (; j < last; ++j) *out++ = m_tail + m_tailSlope * static_cast<double>(j - m_pad - n + 1);
  }

private:
  double Detrended(size_t i) const { return m_y[i] - Trend(i); }

  const std::vector<double>& m_y;
  double m_level, m_slope;
  size_t m_pad;
  double m_head = 0.0, m_headSlope = 0.0, m_tail = 0.0, m_tailSlope = 0.0;
};

// Points of the signal the envelope filters in one go (plus the reach of
// its filters on either side).
constexpr size_t kTile = 32768;
// Points of a long signal the baseline's offset is taken from.
constexpr size_t kOffsetSample = 65536;
// Blocks whose medians give the trend of a signal, and the most points of a
// block its median is taken from (evenly spread).
constexpr size_t kTrendBlocks = 16;
constexpr size_t kTrendSample = 1024;

// The straight line (value at point 0 and slope per point) through the
// medians of kTrendBlocks consecutive blocks of y, by the median of the
// slopes between the blocks: peaks and dips that fill a few blocks do not
// tilt it.  Level for fewer than two points a block.
std::pair<double, double> Trend(const std::vector<double>& y) {
  const size_t n = y.size();
  if (n < 2 * kTrendBlocks) return {0.0, 0.0};
  double centre[kTrendBlocks], level[kTrendBlocks];
  std::vector<double> block;
  for (size_t k = 0; k < kTrendBlocks; ++k) {
    const size_t first = k * n / kTrendBlocks, last = (k + 1) * n / kTrendBlocks;
    const size_t stride = (last - first + kTrendSample - 1) / kTrendSample;
    block.clear();
    for (size_t i = first; i < last; i += stride) block.push_back(y[i]);
    centre[k] = 0.5 * static_cast<double>(first + last - 1);
    level[k] = MedianInPlace(block);
  }
  std::vector<double> slopes;
  for (size_t j = 0; j < kTrendBlocks; ++j) {
    for (size_t k = j + 1; k < kTrendBlocks; ++k) slopes.push_back((level[k] - level[j]) / (centre[k] - centre[j]));
  }
  const double slope = MedianInPlace(slopes);
  std::vector<double> offsets(kTrendBlocks);
  for (size_t k = 0; k < kTrendBlocks; ++k) offsets[k] = level[k] - slope * centre[k];
  return {MedianInPlace(offsets), slope};
}

// Gives back what a baseline found on y less its trend took away: the trend,
// and the median of what lies above the baseline, from an evenly spread
// sample of a long signal (every stride-th point), so that the baseline runs
// through the middle of the noise.  The sample is taken a stretch at a time,
// while the stretch's baseline is still in the cache.
class RaisedBase {
public:
  RaisedBase(const std::vector<double>& y, double level, double slope)
      : m_y(y), m_level(level), m_slope(slope), m_stride(y.size() / kOffsetSample + 1) {
    m_above.reserve(y.size() / m_stride + 1);
  }

  double Trend(size_t i) const { return m_level + m_slope * AsDouble(i); }

  // Samples the baseline of points first .. last (exclusive), base[0] being
  // that of point first.
  void Sample(const double* base, size_t first, size_t last) {
    for (size_t i = (first + m_stride - 1) / m_stride * m_stride; i < last; i += m_stride) {
      m_above.push_back(m_y[i] - (base[i - first] + Trend(i)));
    }
  }

  // Gives the whole baseline its trend back and raises it; with `residual`
  // it becomes y less the raised baseline.
  void Finish(std::vector<double>& base, bool residual) {
    const double offset = MedianInPlace(m_above);
    if (residual) {
      Raise<true>(base.data(), base.size(), offset);
    } else {
      Raise<false>(base.data(), base.size(), offset);
    }
  }

private:
  template <bool kResidual>
  void Raise(double* base, size_t n, double offset) const {
    const double* y = m_y.data();
    for (size_t i = 0; i < n; ++i) {
      const double b = base[i] + (Trend(i) + offset);
      base[i] = kResidual ? y[i] - b : b;
    }
  }

  const std::vector<double>& m_y;
  double m_level, m_slope;
  size_t m_stride;
  std::vector<double> m_above;
};

// The lower envelope, or y less it, into base.
void Envelope(const std::vector<double>& y, int window, bool residual, std::vector<double>& base) {
  if (y.empty()) {
    base.clear();
    return;
  }
  window = static_cast<int>(std::clamp<size_t>(static_cast<size_t>(std::max(window, 1)), 1, 2 * y.size() + 1));
  const size_t pad = static_cast<size_t>(window);
  // The filters work on y less its trend: a flat window under a slope loses
  // the slope beside a dip or a peak.
  const size_t n = y.size();
  const auto [level, slope] = Trend(y);
  const PaddedSignal padded(y, level, slope, pad);
  RaisedBase raise(y, level, slope);
  const size_t size = padded.Size();
  // Opening (minimum, then maximum) and closing (maximum, then minimum); the
  // two maxima in a row are one maximum over a window of twice the reach.
  const size_t half = static_cast<size_t>(window / 2);
  const int twice = static_cast<int>(std::min<size_t>(4 * half + 1, INT_MAX));
  // The signal goes through the filters a tile at a time, each tile with the
  // reach of all four filters on either side, so that its points stay in the
  // cache from the first filter to the last.
  const size_t reach = 5 * half + 1;
  const size_t tile = std::max<size_t>(kTile, 4 * reach);
  base.resize(n);
  std::vector<double> buffer;
  Scratch scratch;
  for (size_t t0 = pad; t0 < pad + n; t0 += tile) {
    const size_t t1 = std::min(pad + n, t0 + tile);
    const size_t from = t0 > reach ? t0 - reach : 0, to = std::min(size, t1 + reach);
    buffer.resize(to - from);
    padded.Copy(from, to, buffer.data());
    RollingExtreme<Smaller>(buffer.data(), buffer.size(), window, scratch);
    RollingExtreme<Larger>(buffer.data(), buffer.size(), twice, scratch);
    RollingExtreme<Smaller>(buffer.data(), buffer.size(), window, scratch);
    // Smoothed; only the tile's own points are kept.
    double* own = base.data() + (t0 - pad);
    if (window > 1 && buffer.size() >= 2) {
      RunningSums(buffer.data(), buffer.size(), buffer.data());
      MovingAverages(buffer.data(), buffer.size(), window, t0 - from, t1 - from, own);
    } else {
      std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(t0 - from),
                buffer.begin() + static_cast<std::ptrdiff_t>(t1 - from), own);
    }
    raise.Sample(own, t0 - pad, t1 - pad);
  }
  raise.Finish(base, residual);
}

// The coarse baseline, or y less it, into base, a tile at a time with the
// window's reach on either side.
void Coarse(const std::vector<double>& y, int window, bool residual, std::vector<double>& base) {
  const size_t n = y.size();
  base.resize(n);
  if (n == 0) return;
  const auto [level, slope] = Trend(y);
  RaisedBase raise(y, level, slope);
  const size_t reach = std::min<size_t>(static_cast<size_t>(std::max(window, 1) / 2), n - 1);
  // Wide tiles keep the reach scanned twice a small part of the work.
  const size_t tile = std::max<size_t>(kTile, 32 * reach);
  std::vector<double> buffer;
  Scratch scratch;
  for (size_t t0 = 0; t0 < n; t0 += tile) {
    const size_t t1 = std::min(n, t0 + tile);
    const size_t from = t0 > reach ? t0 - reach : 0, to = std::min(n, t1 + reach);
    buffer.resize(to - from);
    for (size_t j = 0; j < to - from; ++j) buffer[j] = y[from + j] - raise.Trend(from + j);
    RollingExtreme<Smaller>(buffer.data(), buffer.size(), window, scratch);
    const double* own = buffer.data() + (t0 - from);
    std::copy(own, own + (t1 - t0), base.data() + t0);
    raise.Sample(own, t0, t1);
  }
  raise.Finish(base, residual);
}

}  // namespace

std::vector<double> LowerEnvelope(const std::vector<double>& y, int window) {
  std::vector<double> base;
  Envelope(y, window, false, base);
  return base;
}

void AboveLowerEnvelope(const std::vector<double>& y, int window, std::vector<double>& out) {
  Envelope(y, window, true, out);
}

std::vector<double> CoarseBaseline(const std::vector<double>& y, int window) {
  std::vector<double> base;
  Coarse(y, window, false, base);
  return base;
}

void AboveCoarseBaseline(const std::vector<double>& y, int window, std::vector<double>& out) {
  Coarse(y, window, true, out);
}
