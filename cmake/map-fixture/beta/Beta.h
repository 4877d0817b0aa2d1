// The second library.
