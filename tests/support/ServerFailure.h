#pragma once
// How a stand-in server says it cannot work: a failure of the running test in the tests; one
// line on stderr, after the program's name, when the server is built into a development program
// (VEYRUN_SERVER_PROGRAM holds that name), which links no test framework.
//   VEYRUN_SERVER_FAILURE() << "cannot listen: " << reason;

#ifdef VEYRUN_SERVER_PROGRAM
#include <iostream>

namespace Veyrun::Testing {

// One line on stderr, ended when the statement ends.
struct ServerFailure {
  ServerFailure() { std::cerr << VEYRUN_SERVER_PROGRAM ": "; }
  ~ServerFailure() { std::cerr << std::endl; }
  ServerFailure(const ServerFailure&) = delete;
  ServerFailure& operator=(const ServerFailure&) = delete;
  template <class T>
  ServerFailure& operator<<(const T& value) {
    std::cerr << value;
    return *this;
  }
};

}  // namespace Veyrun::Testing

#define VEYRUN_SERVER_FAILURE() ::Veyrun::Testing::ServerFailure()
#else
#include <gtest/gtest.h>
#define VEYRUN_SERVER_FAILURE() ADD_FAILURE()
#endif
