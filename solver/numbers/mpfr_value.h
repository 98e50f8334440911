// An MPFR number that clears itself when it goes out of scope, so that no return or exception
// between its start and its end leaks it. It passes wherever MPFR takes an mpfr_t.
//   MpfrValue x(128);  mpfr_set_q(x, q.get_mpq_t(), MPFR_RNDN);   // x cleared at its scope's end
// Neither copied nor moved: an mpfr_t has one owner.
#pragma once

#include <mpfr.h>

namespace torvilek {

class MpfrValue {
  public:
    explicit MpfrValue(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~MpfrValue() { mpfr_clear(value_); }
    MpfrValue(const MpfrValue&) = delete;
    MpfrValue& operator=(const MpfrValue&) = delete;

    operator mpfr_ptr() { return value_; }
    operator mpfr_srcptr() const { return value_; }
    // For MPFR's macros (mpfr_sgn and the like), which reach into their argument.
    mpfr_srcptr get() const { return value_; }

  private:
    mpfr_t value_;
};

}  // namespace torvilek
