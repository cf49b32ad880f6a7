// Keeps the platform library non-empty until its first backend lands; delete then.
